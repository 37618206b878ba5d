#!/usr/bin/env bash
# The Sounds switch as the player meets it: with nothing kept the game starts
# with its cues on; Ctrl+M turns them off, and the game quit and started again
# still has them off; turned on again, the next start has them on. What the
# game keeps for it is the player's alone, whatever the umask.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session
game_folder
umask 022
heard=$scratch/heard.raw
export ZEMBROLT_AUDIO=$heard
settings=$XDG_CONFIG_HOME/zembrolt/zembrolt.conf

start_game() {
  (cd "$folder" && exec ./zembrolt) &
  game=$!
  main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"
}

quit_game() {
  keys_to "$main" ctrl+q
  answer "Exit the game?" Return
  wait "$game" || fail "the game ended with an error"
  game=
}

# Waits until the sound output has stopped growing (the splash's jingle, a cue).
settled() {
  local size=-1 now
  for _ in $(seq 60); do
    now=$(stat -c %s "$heard" 2>/dev/null || echo 0)
    [ "$now" = "$size" ] && return 0
    size=$now
    sleep 0.5
  done
  fail "the sound output kept growing"
}

# Load Game's question, answered No: its cue sounds when the switch is on.
# Prints "on" or "off".
cue_heard() {
  local before
  settled
  before=$(loud_samples "$heard")
  keys_to "$main" ctrl+l
  answer "Load Ridezuz?" Escape
  settled
  if [ "$(loud_samples "$heard")" -gt "$before" ]; then echo on; else echo off; fi
}

start_game
[ "$(cue_heard)" = on ] || fail "with nothing kept the game started with its sounds off"
keys_to "$main" ctrl+m
[ "$(cue_heard)" = off ] || fail "Ctrl+M did not turn the sounds off"
quit_game

start_game
[ "$(cue_heard)" = off ] || fail "the sounds were on again after a restart"
[ "$(stat -c %a "$settings")" = 600 ] || fail "the settings file is open to others: $(stat -c %a "$settings" 2>&1)"
[ "$(stat -c %a "$(dirname "$settings")")" = 700 ] || fail "the settings folder is open to others"
keys_to "$main" ctrl+m
[ "$(cue_heard)" = on ] || fail "Ctrl+M did not turn the sounds on"
quit_game

start_game
[ "$(cue_heard)" = on ] || fail "the sounds were off again after a restart"
quit_game
[ -z "$(find "$(dirname "$settings")" -mindepth 1 ! -name zembrolt.conf)" ] ||
  fail "the settings folder holds more than the settings: $(ls -A "$(dirname "$settings")")"
echo "the Sounds switch is kept across restarts: pass"
