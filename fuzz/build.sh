#!/bin/sh
# Builds the fuzzers of the chicken file reader and of the wave loader by hand,
# into the folder given (this one by default); they are not part of the game's
# build. Needs clang and libclang-rt-14-dev. Then, from a scratch folder:
#   mkdir corpus && cp <checkout>/tests/corpus/* corpus/
#   ./fuzz_loader -max_total_time=600 -max_len=8192 -dict=<checkout>/fuzz/chicken.dict corpus
# and keep the few inputs worth keeping in tests/corpus/ as ok-<what> (loads) or
# bad-<what> (refused): the chicken file test replays them. The wave loader
# starts from the game's own cues:
#   mkdir waves && cp <checkout>/data/*.wav waves/
#   ./fuzz_wave -max_total_time=600 -max_len=65536 -dict=<checkout>/fuzz/wave.dict waves
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$here}
fuzzer() {
  clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" $(pkg-config --cflags Qt6Core) "$@" $(pkg-config --libs Qt6Core)
}
fuzzer "$here/fuzz_loader.cpp" "$root/persist/chickenfile.cpp" "$root/core/names.cpp" -o "$out/fuzz_loader"
fuzzer "$here/fuzz_wave.cpp" "$root/platform/waveloader.cpp" "$root/platform/datafile_posix.cpp" -o "$out/fuzz_wave"
echo "built $out/fuzz_loader and $out/fuzz_wave"
