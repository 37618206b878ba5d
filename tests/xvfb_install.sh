#!/usr/bin/env bash
# Installs the built game into a scratch prefix given at install time, then
# plays it the way a player of a shared install does: started from the Exec line
# of its desktop entry by an ordinary user with a home of their own, a chicken
# made, saved, the game quit, started again and the chicken loaded. The save
# lands in that user's data folder and the installed tree stays as it was.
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
            zembrolt/readme.htm zembrolt/1.wav zembrolt/a.wav zembrolt/title@2x.png zembrolt/portraits/15@4x.png zembrolt/icon-32.png; do
  [ -f "$prefix/share/$file" ] || fail "share/$file is not installed"
done
[ -z "$(find "$prefix/share/zembrolt" -name '*.svg')" ] || fail "the game's pictures are installed as SVG, not as drawn"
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
before=$(find "$prefix" -printf '%p %s %m %T@\n' | sort)

exec_line=$(sed -n 's/^Exec=//p' "$entry")
# The sound goes to a file in the player's home, so the splash's cue shows that
# the game found its data folder.
sounded=$home/sounded.raw
start_installed() {
  (cd / && exec "${player[@]}" env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$scratch/player-runtime" \
      PATH="$prefix/bin:$PATH" ZEMBROLT_AUDIO="$sounded" $exec_line) &
  game=$!
  main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "the installed game did not start"
}
quit_game() {
  keys_to "$main" ctrl+q
  answer "Exit the game?" Return
  wait "$game" || fail "the installed game ended with an error"
  game=
}

name="Shared Hen"
start_installed
[ "$(loud_samples "$sounded")" -gt 100 ] || fail "the installed game played no sound: its data was not found"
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
keys_to "$main" F12
status=$(wait_window "Status for: $name" 5) || fail "the loaded chicken is not $name"
keys_to "$status" Escape
wait_gone "Status for: $name" 5 || fail "the status window stayed"
quit_game

[ "$(find "$prefix" -printf '%p %s %m %T@\n' | sort)" = "$before" ] || fail "playing wrote into the installed tree"
echo "installed under a prefix given at install time; an ordinary player saved and loaded"
