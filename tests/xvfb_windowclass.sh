#!/usr/bin/env bash
# The desktop knows the game's windows: the class every window carries on the
# X server (WM_CLASS) is the one the desktop entry names as its StartupWMClass,
# so docks and task switchers group the windows under the game's launcher.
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

"$program" &
game=$!
splash=$(wait_window "Zembrolt" 5) || fail "no splash window"
[ "$(class_of "$splash")" = "$wanted" ] || fail "the splash's class is '$(class_of "$splash")', not '$wanted'"
main=$(wait_window "Zembrolt! - Version 2.15" 10) || fail "no main window"
[ "$(class_of "$main")" = "$wanted" ] || fail "the main window's class is '$(class_of "$main")', not '$wanted'"
keys_to "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "Ctrl+Q did not ask"
[ "$(class_of "$box")" = "$wanted" ] || fail "a box's class is '$(class_of "$box")', not '$wanted'"
keys_to "$box" Return
wait "$game" || fail "the game did not end cleanly"
game=
echo "every window's class is the desktop entry's StartupWMClass, $wanted"
