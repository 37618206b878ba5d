#!/bin/sh
# Builds the chicken file fuzzer by hand; it is not part of the game's build.
# Needs clang and libclang-rt-14-dev. Then, from a scratch folder:
#   mkdir corpus && cp <checkout>/tests/corpus/* corpus/
#   ./fuzz_loader -max_total_time=600 -max_len=8192 -dict=<checkout>/fuzz/chicken.dict corpus
# and keep the few inputs worth keeping in tests/corpus/ as ok-<what> (loads) or
# bad-<what> (refused): the chicken file test replays them.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$here/fuzz_loader}
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $(pkg-config --cflags Qt6Core) \
  "$here/fuzz_loader.cpp" "$root/persist/chickenfile.cpp" "$root/core/names.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out"
echo "built $out"
