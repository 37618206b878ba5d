#!/usr/bin/env bash
# Export and Import as a player meets them: the question, then the desktop's
# file dialog, where the player types where the chicken goes or comes from.
# Names as long as the file system allows (249 and 255 bytes) export, the
# player's own files beside the chosen one stay as they were, and an exported
# chicken imports back over another one.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session
game_folder

(cd "$folder" && exec ./zembrolt) &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"

# Answers the question of $1, then types the path $2 into the file dialog $3.
choose_file() {
  local dialog
  keys_to "$main" "$1"
  answer "$3?" Return
  dialog=$(wait_window "$3" 5) || fail "no file dialog '$3'"
  sleep 0.3
  keys_to "$dialog" ctrl+a
  xdotool type --delay 3 "$2"
  xdotool key Return
  wait_gone "$3" 5 || fail "the file dialog '$3' stayed"
}

# The game's answer to a command: the box of this title, closed.
expect_box() {
  answer "$1" Return 5
}

disk=$scratch/disk
mkdir "$disk"
printf 'my notes\n' > "$disk/notes.backup"
printf 'my save\n' > "$disk/ridezuz.dat.251224"

new_chicken "$main" "Far Traveller"
for length in 249 255; do
  target=$disk/$(printf 'a%.0s' $(seq "$length"))
  choose_file ctrl+e "$target" "Export Ridezuz"
  expect_box "Ridezuz Saved"
  [ -f "$target" ] || fail "no file of a $length-byte name"
done
[ "$(cat "$disk/notes.backup")" = "my notes" ] || fail "notes.backup changed"
[ "$(cat "$disk/ridezuz.dat.251224")" = "my save" ] || fail "ridezuz.dat.251224 changed"
[ "$(ls -A "$disk" | wc -l)" = 4 ] || fail "the disk holds more than the two exports and the player's files: $(ls -A "$disk")"

new_chicken "$main" "Stay Home"
choose_file ctrl+i "$target" "Import Ridezuz"
keys_to "$main" F12
status=$(wait_window "Status for: Far Traveller" 5) || fail "the imported chicken is not in play"
keys_to "$status" Escape
echo "export and import through the file dialog: pass"
