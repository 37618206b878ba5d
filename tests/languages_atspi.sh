#!/usr/bin/env bash
# The game in German as a screen reader's client meets it: the status card's
# values, an upgrade and a practice fight's news are spoken in German.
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
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "${game:-}" "$launcher" 2>/dev/null || true; end_session' EXIT

# A chicken to load: Pip, strong enough to win a practice bout, 3 points to spend.
save=$XDG_DATA_HOME/zembrolt/ridezuz.dat
mkdir -p "$(dirname "$save")"
printf '%s\r\n' " 1 " " 0 " "Pip" " 50 " " 50 " " 100 " " 100 " " 200 " " 200 " " 0 " " 3 " " 0 " " 300 " \
  " 3 " " 0 " " 0 " " 0 " " 0 " "False" "False" > "$save"

LANGUAGE=de QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
game=$!
wait_window "Zembrolt! - Version 2.15" 15 >/dev/null || fail "no main window"
/usr/bin/python3 "$here/languages_atspi.py"
