#!/usr/bin/env bash
# Checks that every tracked C and C++ source matches the code's style
# (.clang-format, written for clang-format 14). Prints the files that differ and
# fails; exits 77 (a skip for CTest) when clang-format 14 is not installed.
# Usage: tools/check_format.sh [source folder]  (the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ] || ! "$formatter" --version | grep -q 'version 14\.'; then
  echo "clang-format 14 is not installed: the style is not checked"
  exit 77
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
else
  mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sort)
fi

status=0
for file in "${files[@]}"; do
  [ -f "$file" ] || continue
  if ! "$formatter" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "$file does not match .clang-format (clang-format -i $file)"
    status=1
  fi
done
exit $status
