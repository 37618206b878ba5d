#!/usr/bin/env bash
# --help and --version answer on the terminal and end, with no display at all
# (so no window could open); any other option is refused.
set -euo pipefail
program=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

for option in --version -v; do
  out=$("${nodisplay[@]}" "$program" "$option") || fail "$option failed"
  [ "$out" = "zembrolt 2.15" ] || fail "$option printed: $out"
done
for option in --help -h; do
  out=$("${nodisplay[@]}" "$program" "$option") || fail "$option failed"
  grep -q -- '--version' <<<"$out" || fail "$option does not list --version: $out"
done
if out=$(QT_QPA_PLATFORM=offscreen "$program" --no-such-option 2>&1); then
  fail "an unknown option started the game"
fi
grep -q "Unknown option 'no-such-option'" <<<"$out" || fail "an unknown option is not named: $out"
echo "--help and --version answer without a display"
