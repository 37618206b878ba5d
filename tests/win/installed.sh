#!/usr/bin/env bash
# The Windows game as a player meets it, under Wine on a virtual X server:
#   installed.sh SETUP.EXE LINUX-PROGRAM ARTEFACTS-FOLDER
# The installer runs silently into a Wine prefix of the test's own (Liberation
# Sans standing in for Arial and MS Sans Serif, as Windows has them); the
# installed game makes a chicken with a name and a portrait, saves it into the
# player's AppData\Roaming\zembrolt, quits through Ctrl+Q and Yes, starts again
# and loads the same chicken; a second copy is refused with "Already Loaded";
# every title reads exactly. A chicken file saved by the Windows game loads in
# the Linux game and the reverse, from beside zembrolt.exe. The silent
# uninstaller takes the program away and leaves the chicken. Grabs of the main
# window, the status card and a fight go into the artefacts folder.
set -euo pipefail
setup=$(realpath "$1")
linux_program=$(realpath "$2")
artefacts=$(realpath -m "$3")
. "$(dirname "$0")/../xvfb.sh"

trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill "${game:-}" 2>/dev/null || true; end_session' EXIT
start_session
mkdir -p "$artefacts"
wine=/usr/lib/wine/wine64
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot --init >/dev/null 2>&1
for face in "Arial" "MS Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d "Liberation Sans" /f \
    >/dev/null 2>&1
done
# With no window manager, a window Wine's X11 driver is given the X focus
# becomes the active window only when it does not wait for the manager's
# "take focus" message; then the keys reach it as on Windows.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v UseTakeFocus /t REG_SZ /d N /f >/dev/null 2>&1
/usr/lib/wine/wineserver -w

# The window becomes active a moment after it has the focus.
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.6
}

main_title="Zembrolt! - Version 2.15"
name="Kiki Win"
drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files/Zembrolt
save=$drive/users/$(id -un)/AppData/Roaming/zembrolt/ridezuz.dat

snap() { import -window "$1" "$artefacts/$2.png" 2>/dev/null || fail "no grab of $2"; }

# Every item of the chicken, decoded: the same chicken gives the same lines
# whatever multiplier and offset its save drew.
chicken() {
  awk 'NR == 1 { m = $1 } NR == 2 { o = $1 } NR == 3 { print } NR >= 4 && NR <= 18 { v = $1 / m - o; printf "%d\n", v }
       NR >= 19 { print }' "$1" | tr -d '\r'
}

exact_title() {
  local id
  id=$(wait_window "$1" "${2:-10}") || fail "no window titled '$1'"
  [ "$(shown_title "$id")" = "$1" ] || fail "the title reads '$(shown_title "$id")', not '$1'"
  echo "$id"
}

start_windows_game() {
  "$wine" "C:\\Program Files\\Zembrolt\\zembrolt.exe" >/dev/null 2>&1 &
  game=$!
  main=$(exact_title "$main_title" 90)
}

quit_game() {
  keys_to "$main" ctrl+q
  exact_title "Exit the game?" >/dev/null
  answer "Exit the game?" Return
  wait "$game" || fail "the game did not end cleanly"
  game=
}

save_game() {
  keys_to "$main" ctrl+s
  exact_title "Save Ridezuz?" >/dev/null
  answer "Save Ridezuz?" Return
  exact_title "Ridezuz Saved" >/dev/null
  answer "Ridezuz Saved" Return
}

load_game() {
  keys_to "$main" ctrl+l
  answer "Load Ridezuz?" Return
  keys_to "$main" F12
  local status
  status=$(exact_title "Status for: $1" 10)
  keys_to "$status" Escape
  wait_gone "Status for: $1" 5 || fail "the status window stayed"
}

# The installer, silently, for every user.
"$wine" "$setup" /S >/dev/null 2>&1
/usr/lib/wine/wineserver -w
[ -f "$installed/zembrolt.exe" ] || fail "nothing installed in Program Files\\Zembrolt"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
[ -f "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zembrolt.lnk" ] || fail "no Start menu shortcut"
grep -q 'CurrentVersion\\\\Uninstall\\\\Zembrolt' "$WINEPREFIX/system.reg" || fail "not listed among the installed programs"

start_windows_game
snap "$main" main
status_snap() { snap "$1" status; }
new_chicken "$main" "$name" status_snap

# A second copy while this one runs.
"$wine" "C:\\Program Files\\Zembrolt\\zembrolt.exe" >/dev/null 2>&1 &
second=$!
exact_title "Already Loaded" 60 >/dev/null
answer "Already Loaded" Return
wait "$second" || true
wait_window "$main_title" 1 >/dev/null || fail "the first copy went away"

# A practice match, for its grab.
menu n p
answer "Are you sure?" Return
fight=$(exact_title "FIGHT!" 10)
sleep 1
snap "$fight" fight
keys_to "$fight" alt+s
answer "You win!" Return 15

save_game
[ -f "$save" ] || fail "no chicken in AppData\\Roaming\\zembrolt"
[ ! -e "$installed/ridezuz.dat" ] || fail "the save went into the program's folder"
saved=$(chicken "$save")
[ "$(sed -n 1p <<<"$saved")" = "$name" ] || fail "the saved chicken is not $name"
quit_game

start_windows_game
load_game "$name"
quit_game

# The Windows game's file in the Linux game, then the Linux game's file back.
windows_file=$(mktemp)
cp "$save" "$windows_file"
export XDG_DATA_HOME=$scratch/linux-data ZEMBROLT_AUDIO=null
mkdir -p "$XDG_DATA_HOME/zembrolt"
cp "$save" "$XDG_DATA_HOME/zembrolt/ridezuz.dat"
cmp -s "$windows_file" "$XDG_DATA_HOME/zembrolt/ridezuz.dat" || fail "the file changed on its way"
"$linux_program" &
game=$!
main=$(exact_title "$main_title" 30)
load_game "$name"
save_game
linux_file=$XDG_DATA_HOME/zembrolt/ridezuz.dat
[ "$(chicken "$linux_file")" = "$saved" ] || fail "the Linux game saved another chicken than it loaded"
quit_game

# A player with no chicken in AppData yet who copies a ridezuz.dat kept from
# earlier play beside zembrolt.exe finds it with Load Game; Save then writes it
# to AppData.
rm "$save"
cp "$linux_file" "$installed/ridezuz.dat"
start_windows_game
load_game "$name"
save_game
[ "$(chicken "$save")" = "$saved" ] || fail "the Windows game saved another chicken than it loaded"
quit_game
rm "$installed/ridezuz.dat"

# The uninstaller, silently: the program goes, the chicken stays.
"$wine" "C:\\Program Files\\Zembrolt\\uninstall.exe" /S >/dev/null 2>&1
/usr/lib/wine/wineserver -w
for _ in $(seq 100); do
  [ -e "$installed/zembrolt.exe" ] || break
  sleep 0.2
done
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
[ ! -e "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zembrolt.lnk" ] || fail "the shortcut stayed"
! grep -q 'CurrentVersion\\Uninstall\\Zembrolt' "$WINEPREFIX/system.reg" || fail "still listed among the installed programs"
[ "$(chicken "$save")" = "$saved" ] || fail "the uninstaller took the chicken"
echo "the installed game plays, saves and loads; the uninstaller leaves the chicken"
