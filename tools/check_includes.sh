#!/usr/bin/env bash
# Checks that the code's folders depend one way: windows/ -> persist/ -> core/ ->
# platform/. It fails when a folder includes a folder of a higher layer or one
# that is no layer at all, or when folders include each other round a loop
# (windows/title and windows/splash count as two folders).
# Usage: tools/check_includes.sh [source folder]  (the repository by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

layer() {
  case $1 in
    platform | platform/*) echo 0 ;;
    core | core/*) echo 1 ;;
    persist | persist/*) echo 2 ;;
    windows | windows/*) echo 3 ;;
    *) echo none ;;
  esac
}

status=0
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
while IFS= read -r file; do
  from=$(dirname "$file")
  while IFS= read -r included; do
    to=$(dirname "$included")
    [ "$to" = "$from" ] && continue
    [ "$to" = . ] && continue # a header beside the including file
    rank=$(layer "$to")
    if [ "$rank" = none ] || [ "$rank" -gt "$(layer "$from")" ]; then
      echo "$file includes $included: $from/ may not depend on $to/"
      status=1
    fi
    echo "$from $to" >>"$edges"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find platform core persist windows -name '*.cpp' -o -name '*.h' | sort)

if ! tsort "$edges" >/dev/null 2>"$edges.loop"; then
  echo "folders include each other round a loop:"
  sed -n 's/^tsort: \([^-].*\)$/  \1/p' "$edges.loop" | grep -v 'input contains a loop'
  status=1
fi
rm -f "$edges.loop"
[ $status -eq 0 ] && echo "includes run one way"
exit $status
