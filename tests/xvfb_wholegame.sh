#!/usr/bin/env bash
# A whole game, played on a virtual screen only as a player plays it, with keys
# and clicks, finding each window by its title: a new chicken, its status card,
# a training, the store, a practice match won with Stop, a city match on Auto,
# Save, quit, start again, Load. Screenshots of the main, status and fight
# windows go to the build folder.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session
shots=$build/screenshots
mkdir -p "$shots"

# A game folder of its own (a copy), and the player's folder of this session.
game_folder
name="Kiki Brawl"

snap() { import -window "$1" "$shots/$2.png" 2>/dev/null || true; }

# Answers every box of one of these titles until none comes for a while.
answer_any() {
  local found id title
  while :; do
    found=
    for title in "$@"; do
      if id=$(wait_window "$title" 1 2>/dev/null); then
        keys_to "$id" Return
        wait_gone "$title" 5 || fail "box '$title' stayed"
        found=$title
        break
      fi
    done
    [ -n "$found" ] || return 0
  done
}

start_game() {
  (cd "$folder" && exec ./zembrolt) &
  game=$!
  main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"
}

start_game
snap "$main" main

# A new chicken, then its status card.
new_chicken "$main" "$name" snap

# Train once: Throw Rocks.
menu t t
answer "Are you sure?" Return
wait_window "Training" 5 >/dev/null || fail "no training window"
answer "Ridezuz HP Down" Return 10
answer_any "Behavior Up"

# The store: wooden claws, cloth armor and gummy bears.
menu s w w
answer "Are you sure?" Return
menu s a c
answer "Are you sure?" Return
menu s s g
answer "Are you sure?" Return

# A practice match, won at once with Stop.
menu n p
answer "Are you sure?" Return
fight=$(wait_window "FIGHT!" 5) || fail "no fight window"
sleep 0.5
snap "$fight" fight
keys_to "$fight" alt+s
answer "You win!" Return 10

# A city match on Auto, to its end.
menu n c
answer "Are you sure?" Return
fight=$(wait_window "FIGHT!" 5) || fail "no fight window for the city match"
keys_to "$fight" alt+a
# Both chickens miss and refuse as the dice fall: a match may run for minutes.
wait_gone "FIGHT!" 780 || fail "the city match did not end"
won=
if id=$(wait_window "You win!" 5 2>/dev/null); then
  keys_to "$id" Return
  won=yes
else
  answer "Poor $name" Return 5
fi
answer_any "New Tournament Opened"

# Save. A chicken that died in the city match cannot be saved: start another.
[ -n "$won" ] || new_chicken "$main" "$name"
keys_to "$main" ctrl+s
answer "Save Ridezuz?" Return
answer "Ridezuz Saved" Return
[ -f "$save" ] || fail "no save file in the player's folder"
[ ! -e "$folder/ridezuz.dat" ] || fail "the save went into the game folder"

# Quit with Yes, start again and load.
keys_to "$main" ctrl+q
answer "Exit the game?" Return
wait "$game" || fail "the game did not end cleanly"
game=
start_game
keys_to "$main" ctrl+l
answer "Load Ridezuz?" Return
keys_to "$main" F12
wait_window "Status for: $name" 5 >/dev/null || fail "the loaded chicken is not $name"

# The file holds the chicken the game showed.
[ "$(sed -n 3p "$save" | tr -d '\r')" = "$name" ] || fail "the file does not name $name"
[ "$(wc -l < "$save")" -eq 20 ] || fail "the file is not 20 lines"
if [ -n "$won" ]; then
  [ "$(field 12)" -eq 2 ] || fail "wins in the file: $(field 12), expected 2"
  [ "$(field 13)" -eq 130 ] || fail "money in the file: $(field 13), expected 130"
  [ "$(field 15)" -eq 1 ] || fail "weapon in the file: $(field 15), expected 1"
  [ "$(field 16)" -eq 1 ] || fail "armor in the file: $(field 16), expected 1"
else
  [ "$(field 12)" -eq 0 ] && [ "$(field 13)" -eq 300 ] || fail "the new chicken's file is wrong"
fi
[ "$(field 11)" -eq 3 ] || fail "portrait in the file: $(field 11), expected 3"
echo "a whole game played: won city match: ${won:-no}"
