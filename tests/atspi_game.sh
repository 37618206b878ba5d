#!/usr/bin/env bash
# The game as a screen reader's client meets it: a session bus and an
# accessibility bus of the test's own, the real game on a virtual screen, and
# an AT-SPI client that presses its controls and records what it is told.
set -euo pipefail
here=$(dirname "$0")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ATSPI_TEST_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] \
    && /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || { echo "no AT-SPI client tools (dbus, at-spi2-core, python3-pyatspi)"; exit 77; }
  ATSPI_TEST_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$here/xvfb.sh" "$1"

start_game_session
game_folder
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "${game:-}" "$launcher" 2>/dev/null || true; end_session' EXIT

# A chicken to load: Pip, strong enough to win a practice bout, 3 points to
# spend, money for both skills.
mkdir -p "$(dirname "$save")"
printf '%s\r\n' " 1 " " 0 " "Pip" " 50 " " 50 " " 100 " " 100 " " 200 " " 200 " " 0 " " 3 " " 0 " " 5000 " \
  " 3 " " 0 " " 0 " " 0 " " 0 " "False" "False" > "$save"

(cd "$folder" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./zembrolt) &
game=$!
wait_window "Zembrolt! - Version 2.15" 15 >/dev/null || fail "no main window"
/usr/bin/python3 "$here/atspi_game.py"
portrait=$(field 11)
[ "$portrait" = 1 ] || fail "the chooser's second press picked: portrait $portrait"
