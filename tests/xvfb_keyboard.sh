#!/usr/bin/env bash
# A whole new game played with the keyboard alone, every key pressed into
# whatever has the focus: New Game, the name, a portrait picked with the arrow
# keys, Save, a training, a purchase, a practice match, the trainer's bars
# moved with the keys, every upgrade point spent from the status card, Save.
# The saved files must hold what the keys chose.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session

game_folder
name="Kiki Keys"

# Keys into the window that has the focus now: the window system's focus is
# given to the window (there is no window manager), the key goes to whichever
# control the window itself has focused.
press() {
  local id
  id=$(wait_window "$1" "${3:-10}") || fail "no window '$1'"
  keys_to "$id" $2
}

# Answers a box of this title with a key and waits until it is gone.
answer() {
  press "$1" "$2" "${3:-10}"
  wait_gone "$1" 5 || fail "box '$1' stayed"
}

(cd "$folder" && exec ./zembrolt) &
game=$!
wait_window "Zembrolt! - Version 2.15" 15 >/dev/null || fail "no main window"

newgame() {
  press "Zembrolt! - Version 2.15" ctrl+n
  answer "Start a new chicken?" Return
  box=$(wait_window "Name your chicken" 5) || fail "no name box"
  type_to "$box" "$name"
  keys_to "$box" Return
  answer "Is this correct?" Return
  wait_window "Click a portrait for your chicken:" 5 >/dev/null || fail "no portrait chooser"
}
status="Status for: $name"

# Escape leaves the chooser as its close box does: no pick, on to the card.
newgame
answer "Click a portrait for your chicken:" Escape
answer "$status" Escape

# New Game again, and a portrait from the keys: three Tabs and a Shift+Tab
# reach portrait 2; Down, Down and Left walk on to the second of the bottom
# row, which is 13.
newgame
press "Click a portrait for your chicken:" "Tab Tab Tab shift+Tab Down Down Left"
answer "Click a portrait for your chicken:" Return

# The status card opens with OK focused: a stray Return closes it and spends
# nothing. A save keeps the portrait the keys picked.
answer "$status" Return 5
press "Zembrolt! - Version 2.15" ctrl+s
answer "Save Ridezuz?" Return
answer "Ridezuz Saved" Return
cp "$save" "$scratch/picked.dat"

# A training: Throw Rocks.
menu t t
answer "Are you sure?" Return
answer "Ridezuz HP Down" Return 10
if wait_window "Behavior Up" 2 >/dev/null 2>&1; then answer "Behavior Up" Return; fi

# A purchase: wooden claws for $100.
menu s w w
answer "Are you sure?" Return

# A practice match, won with Stop's access key.
menu n p
answer "Are you sure?" Return
press "FIGHT!" alt+s 5
answer "You win!" Return 10

# The trainer: its first bar has the focus, and Ctrl+N there rolls a random
# chicken (never without armor). Home takes Att:, Def: and Dex: to 1, End
# takes Beh: to 100, three Right after Home give Pnt: 3; two Tabs on, Page Up
# adds the step of $$$: (999) to the $200 left; three Tabs on, End takes Pic:
# to 15; Home and Right give Wpn: 1. Ctrl+X from a bar asks, Yes keeps the
# chicken.
press "Zembrolt! - Version 2.15" F3
box=$(wait_window "Enter Passcode" 5) || fail "no passcode box"
keys_to "$box" ctrl+a
type_to "$box" "$passcode"
keys_to "$box" Return
press "Zembrolt Trainer" "ctrl+n Home Tab Home Tab Home Tab End Tab Home Right Right Right Tab Tab Prior" 5
press "Zembrolt Trainer" "Tab Tab Tab End Tab Home Right"
press "Zembrolt Trainer" ctrl+x
answer "Exit the trainer?" Return
wait_gone "Zembrolt Trainer" 5 || fail "the trainer stayed"

# View Status: Tab runs down the card's values (money, hit points, wins,
# attack) to the attack "+", then by defense and speed to theirs; each Return
# asks and Yes spends a point. The last point greys the three out and the
# focus falls to OK.
press "Zembrolt! - Version 2.15" F12
for tabs in "Tab Tab Tab Tab Tab" "Tab Tab" "Tab Tab"; do
  press "$status" "$tabs Return" 5
  answer "Increase Status?" Return
done
answer "$status" Return 5

press "Zembrolt! - Version 2.15" ctrl+s
answer "Save Ridezuz?" Return
answer "Ridezuz Saved" Return
[ -f "$save" ] || fail "no save file"

press "Zembrolt! - Version 2.15" ctrl+q
answer "Exit the game?" Return
wait "$game" || fail "the game did not end cleanly"
game=

[ "$(sed -n 3p "$save" | tr -d '\r')" = "$name" ] || fail "the file does not name $name"
check() { [ "$(field "$1")" -eq "$2" ] || fail "$3 in the file: $(field "$1"), expected $2"; }
[ "$(field 11 "$scratch/picked.dat")" -eq 13 ] || fail "portrait picked: $(field 11 "$scratch/picked.dat"), expected 13"
for line in 4 5 6; do check $line 2 "stat $line"; done
check 14 0 points
check 7 97 behavior
check 13 1199 money
check 10 1 "the edited mark"
check 11 15 portrait
check 12 1 wins
check 15 1 weapon
[ "$(field 16)" -ge 1 ] || fail "armor in the file: $(field 16), expected the random chicken's"
echo "a whole game played from the keyboard"
