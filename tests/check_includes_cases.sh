#!/usr/bin/env bash
# The include check itself: it passes a tree whose folders depend one way and
# fails, naming the fault, an include up the layers and a loop of folders.
# Usage: tests/check_includes_cases.sh tools/check_includes.sh
set -euo pipefail
check=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# Writes a tree of one-line files: each argument is "file:included file".
maketree() {
  rm -rf "${tree:?}"/*
  for pair in "$@"; do
    mkdir -p "$tree/$(dirname "${pair%%:*}")"
    echo "#include \"${pair#*:}\"" >>"$tree/${pair%%:*}"
  done
}

expect() { # expect pass|fail "message part"
  local out rc=0
  out=$(bash "$check" "$tree" 2>&1) || rc=$?
  if [ "$1" = pass ] && [ $rc -ne 0 ]; then echo "FAIL: expected a pass, got: $out"; exit 1; fi
  if [ "$1" = fail ] && [ $rc -eq 0 ]; then echo "FAIL: expected a failure for: $2"; exit 1; fi
  if ! grep -qF -- "$2" <<<"$out"; then echo "FAIL: expected \"$2\" in: $out"; exit 1; fi
}

maketree "windows/title/a.cpp:windows/look.h" "windows/look.cpp:core/rules.h" "core/rules.cpp:platform/platform.h" \
         "persist/save.cpp:core/mods.h" "windows/fight/f.cpp:persist/chickenfile.h"
expect pass "includes run one way"

maketree "core/rules.cpp:windows/look.h" "windows/look.cpp:core/rules.h"
expect fail "core/rules.cpp includes windows/look.h: core/ may not depend on windows/"

maketree "persist/save.cpp:sound/cues.h"
expect fail "persist/save.cpp includes sound/cues.h: persist/ may not depend on sound/"

maketree "windows/title/help.cpp:windows/splash/frmquennick.h" "windows/splash/frmquennick.cpp:windows/title/frmtitle.h"
expect fail "round a loop"
expect fail "windows/splash"

echo "include check cases pass"
