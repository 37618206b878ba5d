#!/usr/bin/env bash
# Installs the built game into a scratch prefix given at install time, then
# plays it the way a player of a shared install does: started from the Exec line
# of its desktop entry by an ordinary user with a home of their own, a chicken
# made, saved, the game quit, started again and the chicken loaded. The save
# lands in that user's data folder and the installed tree stays as it was; a
# chicken left in an earlier install's data folder is read until then. Then
# the same player installs the game for themselves (--prefix ~/.local): its
# data and their chicken lie in folders of their own.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

trap 'kill "${game:-}" 2>/dev/null || true; [ -n "${scratch:-}" ] && chmod -R u+w "$scratch"; end_session' EXIT
start_session
chmod 755 "$scratch"

# Every installed file lies under the prefix given now, none where the build was
# configured for.
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
# The manifest lists exactly the files under the prefix, so nothing went elsewhere.
diff <(sort "$build/install_manifest.txt") <(find "$prefix" -type f | sort) >&2 ||
  fail "the install manifest and the files under the prefix differ"
[ -z "$(find "$prefix" -type l)" ] || fail "the install made symbolic links"

# A staged install (as packaging tools make it) puts everything under DESTDIR.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr >/dev/null
[ "$(find "$scratch/stage" -mindepth 1 -maxdepth 1)" = "$scratch/stage/usr" ] || fail "DESTDIR is not honoured"

id=org.example.Zembrolt
entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Categories=Game;StrategyGame;' "$entry" || fail "the entry is not in the Game category"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon $id"
for file in "icons/hicolor/256x256/apps/$id.png" "icons/hicolor/scalable/apps/$id.svg" \
            "metainfo/$id.metainfo.xml" man/man6/zembrolt.6 \
            games/zembrolt/readme.htm games/zembrolt/1.wav games/zembrolt/a.wav games/zembrolt/title@2x.png \
            games/zembrolt/portraits/15@4x.png games/zembrolt/icon-32.png; do
  [ -f "$prefix/share/$file" ] || fail "share/$file is not installed"
done
[ ! -e "$prefix/share/zembrolt" ] || fail "the game's data went into share/zembrolt, the name of the player's folder"
[ -z "$(find "$prefix/share/games/zembrolt" -name '*.svg')" ] || fail "the game's pictures are installed as SVG, not as drawn"
grep -q '<release version="2.15"' "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo names another release"
[ -x "$prefix/bin/zembrolt" ] || fail "no zembrolt command"
[ "$("$prefix/bin/zembrolt" --version)" = "zembrolt 2.15" ] || fail "--version does not print the version"

# The player: an ordinary user when we are root (as in CI), with the installed
# tree root's; else ourselves, with the installed tree made read-only.
home=$scratch/home
mkdir -p "$home" "$scratch/player-runtime"
if [ "$(id -u)" -eq 0 ]; then
  player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chown nobody: "$home" "$scratch/player-runtime"
else
  player=()
  chmod -R a-w "$prefix"
fi
chmod 700 "$scratch/player-runtime"
# A chicken an earlier install's player left in its data folder (share/zembrolt).
mkdir "$prefix/share/zembrolt"
printf '%s\r\n' " 2 " " 5 " "Kiki" " 16 " " 14 " " 16 " " 100 " " 34 " " 34 " " 10 " " 18 " " 10 " " 610 " " 24 " \
  " 10 " " 10 " " 10 " " 10 " "False" "False" > "$prefix/share/zembrolt/ridezuz.dat"
before=$(find "$prefix" -printf '%p %s %m %T@\n' | sort)

exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The sound goes to a file in the player's home, so the splash's cue shows that
# the game found its data folder.
sounded=$home/sounded.raw
start_installed() {
  (cd / && exec "${player[@]}" env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$home" \
      XDG_RUNTIME_DIR="$scratch/player-runtime" \
      PATH="${run_prefix:-$prefix}/bin:$PATH" ZEMBROLT_AUDIO="$sounded" $exec_line) &
  game=$!
  main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "the installed game did not start"
}
quit_game() {
  keys_to "$main" ctrl+q
  answer "Exit the game?" Return
  wait "$game" || fail "the installed game ended with an error"
  game=
}

# Shows the loaded chicken's status card and closes it again.
loaded() {
  keys_to "$main" F12
  status=$(wait_window "Status for: $1" 5) || fail "the loaded chicken is not $1"
  keys_to "$status" Escape
  wait_gone "Status for: $1" 5 || fail "the status window stayed"
}

name="Shared Hen"
start_installed
[ "$(loud_samples "$sounded")" -gt 100 ] || fail "the installed game played no sound: its data was not found"
keys_to "$main" ctrl+l
answer "Load Ridezuz?" Return
loaded "Kiki"
new_chicken "$main" "$name"
keys_to "$main" ctrl+s
answer "Save Ridezuz?" Return
answer "Ridezuz Saved" Return 5
quit_game

save=$home/.local/share/zembrolt/ridezuz.dat
[ -f "$save" ] || fail "no chicken file in the player's data folder"
[ "$(sed -n 3p "$save" | tr -d '\r')" = "$name" ] || fail "the file does not hold $name"
[ "$(stat -c %U "$save")" = "$(stat -c %U "$home")" ] || fail "the file does not belong to the player"

start_installed
keys_to "$main" ctrl+l
answer "Load Ridezuz?" Return
loaded "$name"
quit_game

[ "$(find "$prefix" -printf '%p %s %m %T@\n' | sort)" = "$before" ] || fail "playing wrote into the installed tree"

# The same player's own install under ~/.local: the game's data goes to
# ~/.local/share/games/zembrolt, apart from their folder ~/.local/share/zembrolt,
# which keeps only the chicken; removing the game's data keeps the chicken.
run_prefix=$home/.local
cmake --install "$build" --prefix "$run_prefix" >/dev/null
[ "$(id -u)" -ne 0 ] || chown -R nobody: "$run_prefix"
data=$run_prefix/share/games/zembrolt
[ -f "$data/readme.htm" ] || fail "the ~/.local install has no data folder of its own"
name="Own Hen"
start_installed
keys_to "$main" ctrl+l
answer "Load Ridezuz?" Return
loaded "Shared Hen"
new_chicken "$main" "$name"
keys_to "$main" ctrl+s
answer "Save Ridezuz?" Return
answer "Ridezuz Saved" Return 5
quit_game
[ "$(ls -A "$home/.local/share/zembrolt")" = "ridezuz.dat" ] || fail "the player's folder holds more than the chicken"
[ "$(sed -n 3p "$save" | tr -d '\r')" = "$name" ] || fail "the player's file does not hold $name"
[ ! -e "$data/ridezuz.dat" ] || fail "the chicken went into the game's data folder"
rm -r "$data"
[ "$(sed -n 3p "$save" | tr -d '\r')" = "$name" ] || fail "removing the game's data took the chicken"
echo "installed under a prefix given at install time; an ordinary player saved and loaded; a ~/.local install keeps the game's data apart from the chicken"
