#!/usr/bin/env bash
# Runs a checker on one file: passes when it succeeds with nothing to complain
# about (a warning fails too), skips when the checker is not installed.
set -uo pipefail
command -v "$1" >/dev/null || { echo "$1 is not installed"; exit 77; }
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || exit 1
! printf '%s\n' "$output" | grep -Eq '^(E|W): |error:|warning:'
