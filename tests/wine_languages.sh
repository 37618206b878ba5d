#!/usr/bin/env bash
# The Windows game under Wine speaks the player's display language: with a
# German desktop (Wine takes its display language from LC_ALL) its exit box is
# German, and Qt's own Ja (Alt+J) ends it; with an unknown one it is English.
# The installer's pages are German on a German desktop too.
# Usage: tests/wine_languages.sh <Windows game folder> <Linux zembrolt of a build> [installer]
set -euo pipefail
folder=$(realpath "$1")
. "$(dirname "$0")/xvfb.sh" "$2"

start_game_session
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
trap 'kill "${game:-}" 2>/dev/null || true; "${wine%64}server" -k 2>/dev/null || true; end_session' EXIT
"$wine" wineboot --init >/dev/null 2>&1

# Starts the game with a desktop of this language and quits it through the exit
# box of this title with this key.
play() {
  (cd "$folder" && LC_ALL=$1 exec "$wine" zembrolt.exe) 2>/dev/null &
  game=$!
  local main box
  main=$(wait_window "Zembrolt! - Version 2.15" 60) || fail "no main window with LC_ALL=$1"
  keys_to "$main" ctrl+q
  box=$(wait_window "$2" 10) || fail "no exit box '$2' with LC_ALL=$1"
  keys_to "$box" "$3"
  for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || { wait "$game" || true; return 0; }
    sleep 0.1
  done
  fail "the game did not end after '$3' in '$2'"
}

play de_DE.UTF-8 "Spiel beenden?" alt+j
play xx_XX.UTF-8 "Exit the game?" Return

if [ -n "${3:-}" ]; then
  LC_ALL=de_DE.UTF-8 "$wine" "$(realpath "$3")" 2>/dev/null &
  game=$!
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name '^Installation von Zembrolt' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "${id:-}" ] || fail "the installer shows no German page: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null)"
  kill "$game" 2>/dev/null || true
fi
echo "the Windows game speaks German on a German desktop, English on an unknown one"
