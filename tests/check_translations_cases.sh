#!/usr/bin/env bash
# The translation check itself: it passes the German catalogue as it is and
# fails, naming the fault, on each kind of broken translation.
# Usage: tests/check_translations_cases.sh <source folder> <lrelease> <lupdate>
set -euo pipefail
source=$(realpath "$1")
lrelease=$2
lupdate=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp -r "$source"/core "$source"/persist "$source"/platform "$source"/windows "$source"/main.cpp "$tree"
mkdir "$tree/translations"
german="$tree/translations/zembrolt_de.ts"

# expect pass|fail "message part" [perl substitution]: the German catalogue,
# changed by the substitution, checked.
expect() {
  local out rc=0
  cp "$source/translations/zembrolt_de.ts" "$german"
  [ -z "${3:-}" ] || perl -0pi -e "$3" "$german"
  out=$(python3 "$source/tests/check_translations.py" "$tree" "$lrelease" "$lupdate" de 2>&1) || rc=$?
  if [ "$1" = pass ] && [ $rc -ne 0 ]; then echo "FAIL: expected a pass, got: $out"; exit 1; fi
  if [ "$1" = fail ] && [ $rc -eq 0 ]; then echo "FAIL: expected a failure for: $2"; exit 1; fi
  if ! grep -qF -- "$2" <<<"$out"; then echo "FAIL: expected \"$2\" in: $out"; exit 1; fi
}

expect pass "de: "
expect fail "placeholders differ" 's|<translation>%1 macht %2 Punkt\(e\) Schaden!|<translation>%1 macht Schaden!|'
expect fail "line breaks differ" 's|<translation>Fehler</translation>|<translation>Feh\nler</translation>|'
expect fail "needs exactly one access key" 's|<translation>&amp;Tritt</translation>|<translation>Tritt</translation>|'
expect fail "the <...> the game fills in differ" 's|<translation>Porträt von &lt;chicken&gt;|<translation>Porträt von &lt;huhn&gt;|'
expect fail "must keep 'Ridezuz'" 's|<translation>Ridezuz gespeichert</translation>|<translation>Huhn gespeichert</translation>|'
expect fail "must keep '(*.dat)'" 's|Hühnerdateien \(\*.dat\)|Hühnerdateien (*.huhn)|'
expect fail "unfinished" 's|<translation>Spiel beenden\?</translation>|<translation type="unfinished"></translation>|'
expect fail "0 unfinished, 1 untranslated" 's|<translation>Spiel beenden\?</translation>|<translation type="unfinished"></translation>|'
expect fail "1 unfinished, 0 untranslated" 's|<translation>Spiel beenden\?</translation>|<translation type="unfinished">Spiel beenden?</translation>|'
expect fail "not in the catalogue" 's|<message>\s*<source>Exit the game\?</source>.*?</message>||s'
# A text the code no longer has.
sed -i 's|"Exit the game?"|"Leave the game?"|' "$tree/windows/title/frmtitle.cpp"
expect fail "no longer in the code"
echo "the translation check passes a sound catalogue and names each fault"
