#!/usr/bin/env bash
# Brings every translations/zembrolt_<code>.ts up to date with the texts of the
# code: new texts are added unfinished, texts no longer in the code are dropped,
# and every translation already made is kept. Run it after a text or its
# translator's note (a "//:" comment) changes. No line numbers are stored, so a
# change elsewhere in a file leaves the .ts files as they are.
# Usage: tools/update_translations.sh [code...]  (every catalogue there is by
# default; a code with no catalogue yet makes its catalogue, every text unfinished)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=$(command -v /usr/lib/qt6/bin/lupdate || command -v lupdate-qt6 || command -v lupdate)
codes=("$@")
if [ ${#codes[@]} -eq 0 ]; then
  for catalogue in translations/zembrolt_*.ts; do
    code=${catalogue#translations/zembrolt_}
    codes+=("${code%.ts}")
  done
fi
for code in "${codes[@]}"; do
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$code" -extensions cpp,h \
    -I . core persist platform windows main.cpp -ts "translations/zembrolt_$code.ts"
done
