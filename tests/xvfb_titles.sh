#!/usr/bin/env bash
# Every window and box of a game, as the window system shows its title: exactly
# the game's own text, with nothing added. The one box without a title of its
# own (How To Play, when the page cannot be opened) shows the game's name.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session

# A game folder without its help page, so How To Play fails.
game_folder without-help

# Waits for the window of this title and checks the title the window system shows.
titled() {
  local id shown
  id=$(wait_window "$1" "${2:-10}") || fail "no window '$1'"
  shown=$(shown_title "$id")
  [ "$shown" = "$1" ] || fail "the window '$1' is shown as '$shown'"
  echo "$id"
}

# Checks the title of a box, then answers it with a key.
box() {
  local id
  id=$(titled "$1")
  keys_to "$id" "$2"
  wait_gone "$1" 5 || fail "box '$1' stayed"
}

(cd "$folder" && exec ./zembrolt) &
game=$!
titled "Zembrolt" 5 >/dev/null
main=$(titled "Zembrolt! - Version 2.15" 15)

keys_to "$main" ctrl+q
box "Exit the game?" Escape

keys_to "$main" ctrl+n
box "Start a new chicken?" Return
id=$(titled "Name your chicken")
type_to "$id" "Kiki"
keys_to "$id" Return
box "Is this correct?" Return
id=$(titled "Click a portrait for your chicken:")
xdotool mousemove --window "$id" 193 25 click 1
box "Status for: Kiki" Escape

keys_to "$main" alt+t
sleep 0.3
xdotool key t
box "Are you sure?" Return
titled "Training" 5 >/dev/null
box "Ridezuz HP Down" Return
while id=$(wait_window "Behavior Up" 1 2>/dev/null); do
  [ "$(shown_title "$id")" = "Behavior Up" ] || fail "the box 'Behavior Up' is shown as '$(shown_title "$id")'"
  keys_to "$id" Return
  wait_gone "Behavior Up" 5
done

keys_to "$main" F3
id=$(titled "Enter Passcode")
keys_to "$id" ctrl+a
type_to "$id" "$passcode"
keys_to "$id" Return
trainer=$(titled "Zembrolt Trainer")
keys_to "$trainer" alt+h
box "Help" Return
keys_to "$trainer" alt+f
sleep 0.3
xdotool key x
box "Exit the trainer?" Escape

keys_to "$main" alt+n
sleep 0.3
xdotool key p
box "Are you sure?" Return
fight=$(titled "FIGHT!" 5)
keys_to "$fight" alt+s
box "You win!" Return

keys_to "$main" F2
box "About Zembrolt:" Return
titled "Zembrolt" 5 >/dev/null
wait_gone "Zembrolt" 5 || fail "the splash stayed after About"

keys_to "$main" F1
box "Zembrolt" Return

echo "every title reads exactly as the game gives it"
