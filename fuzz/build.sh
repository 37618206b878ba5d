#!/bin/sh
# Builds the chicken file fuzzer (by hand, not part of the game's build):
#   fuzz/build.sh [output]   then   ./fuzz_loader -max_len=4096 corpus/ ../tests/corpus/
# Needs clang and libclang-rt-14-dev.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$here/fuzz_loader}
clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $(pkg-config --cflags Qt6Core) \
  "$here/fuzz_loader.cpp" "$root/persist/chickenfile.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out"
echo "built $out"
