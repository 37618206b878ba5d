#!/usr/bin/env bash
# Installs the built game into a scratch prefix and starts it the way a desktop
# would: from the Exec line of its desktop entry.
set -euo pipefail
program=$1
build=$(dirname "$program")
here=$(dirname "$0")
. "$here/xvfb.sh"

trap 'kill "${game:-}" 2>/dev/null || true; end_session' EXIT
start_session

# The desktop entry names the game folder of its own prefix, so configure a
# copy of the build for the scratch prefix.
cmake -S "$here/.." -B "$scratch/build" -G Ninja -DZEMBROLT_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$scratch/prefix" >/dev/null
cmake --build "$scratch/build" >/dev/null
cmake --install "$scratch/build" >/dev/null

prefix=$scratch/prefix
entry=$prefix/share/applications/zembrolt.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Categories=Game;StrategyGame;' "$entry" || fail "the entry is not in the Game category"
[ -f "$prefix/share/icons/hicolor/256x256/apps/zembrolt.png" ] || fail "no icon"
[ -f "$prefix/share/icons/hicolor/scalable/apps/zembrolt.svg" ] || fail "no scalable icon"
[ -f "$prefix/share/metainfo/org.example.zembrolt.metainfo.xml" ] || fail "no metainfo"
[ -x "$prefix/bin/zembrolt" ] || fail "no zembrolt command"
for file in readme.htm 1.wav a.wav title.svg portraits/15.svg; do
  [ -f "$prefix/lib/zembrolt/$file" ] || fail "$file is not beside the program"
done

exec_line=$(sed -n 's/^Exec=//p' "$entry")
(cd / && exec $exec_line) &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "the installed game did not start"
keys_to "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "no closing query"
keys_to "$box" Return
wait "$game" || fail "the installed game ended with an error"
game=
echo "installed game starts from its desktop entry"
