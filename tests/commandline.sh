#!/usr/bin/env bash
# --help and --version answer on the terminal and end, with no display at all
# (so no window could open); any other option is refused, display or not; and
# with nowhere to show a window the game says so in one line and ends with an
# error code, never with an abort.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
# A runtime folder of the test's own, as a desktop session gives every player:
# Qt's Wayland platform refuses to start without one, and the game's single-copy
# lock lies there, apart from any other copy running on this machine.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE ZEMBROLT_AUDIO=null)

for option in --version -v; do
  out=$("${nodisplay[@]}" "$program" "$option") || fail "$option failed"
  [ "$out" = "zembrolt 2.15" ] || fail "$option printed: $out"
done
for option in --help -h; do
  out=$("${nodisplay[@]}" "$program" "$option") || fail "$option failed"
  grep -q -- '--version' <<<"$out" || fail "$option does not list --version: $out"
done

# Runs the game; sets out (what it printed) and status (its exit code).
run() {
  status=0
  out=$("$@" 2>&1) || status=$?
}
# One line naming the fault, and an exit code that is neither 0 nor a signal's.
onefault() {
  local what=$1 expected=$2
  [ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "$what ended with exit code $status: $out"
  [ "$(wc -l <<<"$out")" -eq 1 ] || fail "$what printed more than one line: $out"
  grep -q "$expected" <<<"$out" || fail "$what printed: $out"
}

for display in offscreen none; do
  if [ $display = offscreen ]; then
    run env QT_QPA_PLATFORM=offscreen ZEMBROLT_AUDIO=null "$program" --no-such-option
  else
    run "${nodisplay[@]}" "$program" --no-such-option
  fi
  onefault "an unknown option ($display)" "^zembrolt: Unknown option 'no-such-option'"
done
run "${nodisplay[@]}" "$program" -platform offscreen -x
onefault "an unknown option after Qt's own" "Unknown option 'x'"

run "${nodisplay[@]}" "$program"
onefault "a start with no display" "^zembrolt: cannot open a window: no display"
# A Wayland session whose compositor offers no X server: without Qt's Wayland
# platform, or with it but no compositor to reach, no window can open.
run "${nodisplay[@]}" WAYLAND_DISPLAY=wayland-nowhere-$$ XDG_SESSION_TYPE=wayland "$program"
onefault "a start on Wayland without XWayland" "^zembrolt: cannot open a window: this Wayland session offers no X server"

# Qt's own options still reach Qt: the game starts with them.
status=0
"${nodisplay[@]}" timeout 3 "$program" -platform offscreen -style fusion -reverse >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the game with Qt's own options ended with exit code $status"
echo "--help and --version answer without a display; unknown options and a missing display end in one line"
