#!/usr/bin/env bash
# The desktop knows the game's windows: the class every window carries on the
# X server (WM_CLASS) is the one the desktop entry names as its StartupWMClass,
# so docks and task switchers group the windows under the game's launcher, and
# the splash and the main window carry the game's icon from 16 to 256 pixels.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"
entry=$(ls "$(dirname "$0")"/../packaging/*.desktop)

trap 'kill "${game:-}" 2>/dev/null || true; end_session' EXIT
start_session

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || fail "the desktop entry names no StartupWMClass"

# The class part of a window's WM_CLASS (its second string).
class_of() {
  xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
}

# The sizes of the icon a window carries (_NET_WM_ICON), smallest first.
icon_sizes() {
  xprop -len 1000000 -id "$1" _NET_WM_ICON 2>/dev/null | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*):.*/\1/p' | sort -n | tr '\n' ' '
}

# Waits up to 5 s for the window to carry the whole icon.
has_icon() {
  for _ in $(seq 50); do
    [ "$(icon_sizes "$1")" = "16 24 32 48 64 128 256 " ] && return 0
    sleep 0.1
  done
  return 1
}

"$program" &
game=$!
splash=$(wait_window "Zembrolt" 5) || fail "no splash window"
[ "$(class_of "$splash")" = "$wanted" ] || fail "the splash's class is '$(class_of "$splash")', not '$wanted'"
has_icon "$splash" || fail "the splash carries icons of '$(icon_sizes "$splash")' pixels"
main=$(wait_window "Zembrolt! - Version 2.15" 10) || fail "no main window"
[ "$(class_of "$main")" = "$wanted" ] || fail "the main window's class is '$(class_of "$main")', not '$wanted'"
has_icon "$main" || fail "the main window carries icons of '$(icon_sizes "$main")' pixels"
keys_to "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "Ctrl+Q did not ask"
[ "$(class_of "$box")" = "$wanted" ] || fail "a box's class is '$(class_of "$box")', not '$wanted'"
keys_to "$box" Return
wait "$game" || fail "the game did not end cleanly"
game=
echo "every window's class is the desktop entry's StartupWMClass, $wanted, and the icon is on the windows"
