#!/usr/bin/env bash
# Stray keys in a practice fight, sent as a player's keys to the fight window:
# Return and Space (a second Return after "Are you sure?", a repeating key)
# decide nothing; the access key Alt+S still stops the bout.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session

(cd "$scratch" && exec "$program") &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"

new_chicken "$main" Kiki

menu n p
answer "Are you sure?" Return
fight=$(wait_window "FIGHT!" 5) || fail "no fight window"
keys_to "$fight" Return Return space Return
xdotool key --delay 30 --repeat 10 Return
if wait_window "You win!" 2 >/dev/null 2>&1; then fail "a stray key won the bout"; fi
wait_window "FIGHT!" 1 >/dev/null || fail "the fight window closed"

keys_to "$fight" alt+s
answer "You win!" Return 10
echo "stray keys decide nothing in a fight; Alt+S still stops it"
