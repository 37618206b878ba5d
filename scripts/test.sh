#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test:
# once in a normal build, once in a build with the address and undefined-behaviour
# sanitizers, and once more in the Windows build under Wine (scripts/windows.sh,
# which reuses its cached Qt). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
# The packaging tools too: one test builds the Debian package and checks it.
scripts/install-deps.sh --package
jobs=$(nproc)

cmake -S . -B build-test -G Ninja -DZEMBROLT_TESTS=ON >/dev/null
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

# Any sanitizer report fails the run; leaks inside the system's graphics and
# font libraries are not the game's and are listed in the suppressions file.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-sanitize -G Ninja -DZEMBROLT_TESTS=ON -DZEMBROLT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j "$jobs"
# Installing and packaging are covered by the run above: the package test builds a
# plain copy of the game, and the install and sound-server tests play as another
# user, who may not read this tree's sanitizer settings.
(cd build-sanitize && ctest --output-on-failure -j "$jobs" -E '^xvfb_(install|package|soundserver)$')

# The Windows game, after the Linux suite has run whole: cross-built, its tests
# and the installed game under Wine, its installer and zip in build-windows/dist.
bash scripts/windows.sh
