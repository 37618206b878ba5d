#!/usr/bin/env bash
# The game in a Wayland desktop session: a headless compositor (weston) with its
# X server for older programs (XWayland). With both sessions on offer and no
# platform asked for, the game runs on the X server, where its centred,
# frameless, topmost windows behave; it shows its main window there and quits
# through its closing question with exit code 0. A platform the player asks for
# (QT_QPA_PLATFORM) is kept.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null
  [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$runtime"
  for lock in "${ourlocks[@]}"; do rm -f "$lock"; done
}
trap cleanup EXIT

# weston's X server takes the lowest display number without a lock file, and
# fails outright when that number's socket is another program's (one that made
# no lock file, or one this user may not replace): such numbers get a lock file
# of this script's for the run, so weston goes on to a free number.
ourlocks=()
for number in $(seq 0 99); do
  lock=/tmp/.X$number-lock
  if [ -e "$lock" ]; then
    continue
  elif [ -e "/tmp/.X11-unix/X$number" ]; then
    if (set -C; printf '%10d\n' $$ >"$lock") 2>/dev/null; then ourlocks+=("$lock"); fi
  else
    break
  fi
done

export XDG_RUNTIME_DIR=$runtime
# The game's lock and settings beside it, never in the real home.
export XDG_CACHE_HOME=$runtime/cache XDG_CONFIG_HOME=$runtime/config
export ZEMBROLT_AUDIO=null
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
socket=wayland-zembrolt-$$
weston --backend=headless-backend.so --xwayland --socket="$socket" --idle-time=0 \
  --log="$runtime/weston.log" >/dev/null 2>&1 &
compositor=$!
display=
for _ in $(seq 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log" 2>/dev/null || true)
  [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || fail "weston did not start: $(cat "$runtime/weston.log" 2>/dev/null)"
  sleep 0.1
done
[ -n "$display" ] || fail "weston offered no X server"
export DISPLAY=$display WAYLAND_DISPLAY=$socket

# The platform a running copy of the game loaded.
platform_of() {
  grep -o 'libq[a-z-]*\.so' "/proc/$1/maps" | sort -u | tr '\n' ' '
}

"$program" 2>"$runtime/game.err" &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 20) || fail "no main window on the session's X server"
loaded=$(platform_of "$game")
case $loaded in *libqxcb.so*) ;; *) fail "the game runs on '$loaded', not on the X server" ;; esac
case $loaded in *wayland*) fail "the game loaded the Wayland platform too: $loaded" ;; esac

# The compositor gives no keyboard focus without a seat: the keys go to the
# windows themselves.
xdotool key --window "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "Ctrl+Q did not ask"
xdotool key --window "$box" Return 2>/dev/null || true
status=0
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Yes did not end the game"
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the game ended with exit code $status: $(cat "$runtime/game.err")"
grep -i "platform plugin" "$runtime/game.err" && fail "the game looked for another platform first"

# The player's own choice of platform stands.
QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null &
game=$!
for _ in $(seq 50); do
  loaded=$(platform_of "$game" 2>/dev/null || true)
  case $loaded in *libqoffscreen.so*) break ;; esac
  sleep 0.1
done
case $loaded in *libqoffscreen.so*) ;; *) fail "QT_QPA_PLATFORM=offscreen was not kept: '$loaded'" ;; esac
case $loaded in *libqxcb.so*) fail "QT_QPA_PLATFORM=offscreen was overridden" ;; esac
kill "$game"
wait "$game" 2>/dev/null || true
game=
echo "in a Wayland session the game runs on XWayland, shows its main window and quits cleanly"
