#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DZEMBROLT_TESTS=OFF >/dev/null
cmake --build build
exec build/zembrolt
