#!/usr/bin/env bash
# Builds the game and its benchmark, then measures on a virtual screen: start-up,
# the pace of the gauges and of the training window, CPU, memory and cue latency.
# Prints one table (tab-separated). Run it by hand; it takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DZEMBROLT_TESTS=OFF -DZEMBROLT_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
. tests/xvfb.sh

scratch=$(mktemp -d)
export XDG_RUNTIME_DIR="$scratch"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
trap 'stop_xvfb; rm -rf "$scratch"' EXIT
start_xvfb

now() { date +%s%N; }

# Start-up: from the process start to the splash on screen, and to the main window.
start=$(now)
"$build/zembrolt" &
game=$!
while ! xdotool search --onlyvisible --name '^Zembrolt$' >/dev/null 2>&1; do sleep 0.005; done
splash=$(now)
while ! xdotool search --onlyvisible --name '^Zembrolt! - Version 2.15$' >/dev/null 2>&1; do sleep 0.005; done
main=$(now)
kill "$game"
wait "$game" 2>/dev/null || true
printf 'start-up to splash\t%d ms\n' $(((splash - start) / 1000000))
printf 'start-up to main window\t%d ms (of which the splash is 2200 ms)\n' $(((main - start) / 1000000))

for mode in pace training fightcpu idlecpu session floor cue; do
  "$build/zembrolt_bench" "$mode"
done
