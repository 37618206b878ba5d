#!/usr/bin/env bash
# A chicken's name as a player handles it, with real keys to the focused box:
# a name pasted with line breaks into New Game and into the trainer is taken on
# one line, saved and loaded back; in the trainer's name box Ctrl+X is the
# trainer's Exit, never Cut.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session

game_folder

# The chicken the game holds, read from its status card's title.
shows_name() {
  keys_to "$main" F12
  local status
  status=$(wait_window "Status for: $1" 5) || fail "the chicken is not '$1'"
  keys_to "$status" Escape
  wait_gone "Status for: $1" 5
}

save_and_load() {
  keys_to "$main" ctrl+s
  answer "Save Ridezuz?" Return
  answer "Ridezuz Saved" Return
  [ "$(wc -l < "$save")" -eq 20 ] || fail "the file is $(wc -l < "$save") lines, not 20"
  [ "$(sed -n 3p "$save")" = "$1"$'\r' ] || fail "the file's name line is '$(sed -n 3p "$save" | tr -d '\r')'"
  keys_to "$main" ctrl+l
  answer "Load Ridezuz?" Return
  if wait_window "Error" 2 >/dev/null 2>&1; then fail "the saved chicken does not load"; fi
  shows_name "$1"
}

# Opens the trainer and puts the pointer's click in its name box, where a player
# who edits the name has the keyboard.
open_trainer() {
  keys_to "$main" F3
  local box
  box=$(wait_window "Enter Passcode" 5) || fail "no passcode box"
  keys_to "$box" ctrl+a
  type_to "$box" "$passcode"
  keys_to "$box" Return
  trainer=$(wait_window "Zembrolt Trainer" 5) || fail "no trainer"
  focus "$trainer"
  local height
  height=$(xdotool getwindowgeometry --shell "$trainer" | sed -n 's/^HEIGHT=//p')
  # The name box stands 208 pixels down the 277-pixel drawing area under the menu bar.
  xdotool mousemove --window "$trainer" 130 $((height - 277 + 217)) click 1
  sleep 0.2
}

(cd "$folder" && exec ./zembrolt) &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"

# New Game, the name pasted with a CR LF in it.
keys_to "$main" ctrl+n
answer "Start a new chicken?" Return
box=$(wait_window "Name your chicken" 5) || fail "no name box"
copy_text 'Kiki\r\nBrawl'
keys_to "$box" ctrl+v
keys_to "$box" Return
answer "Is this correct?" Return
pics=$(wait_window "Click a portrait for your chicken:" 5) || fail "no portrait chooser"
xdotool mousemove --window "$pics" 193 25 click 1
status=$(wait_window "Status for: Kiki Brawl" 5) || fail "the new chicken is not 'Kiki Brawl'"
keys_to "$status" Escape
wait_gone "Status for: Kiki Brawl" 5
save_and_load "Kiki Brawl"

# Ctrl+X with the whole name selected asks, and cuts nothing: No, then Yes.
for reply in Escape Return; do
  open_trainer
  xdotool key ctrl+a ctrl+x
  answer "Exit the trainer?" "$reply" 5
  wait_gone "Zembrolt Trainer" 5 || fail "the trainer stayed open"
  shows_name "Kiki Brawl"
done

# A name pasted into the trainer with LF and CR LF.
open_trainer
copy_text 'Hen\nNo\r\n1'
xdotool key ctrl+a ctrl+v ctrl+x
answer "Exit the trainer?" Return 5
shows_name "Hen No 1"
save_and_load "Hen No 1"

echo "pasted names stay on one line; Ctrl+X in the trainer's name box exits"
