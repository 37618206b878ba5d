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

trap end_session EXIT
start_session

now() { date +%s%N; }

# Start-up: from the process start to the splash on screen, and to the main window.
seen() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
start=$(now)
"$build/zembrolt" &
game=$!
splash=
main=
deadline=$((start + 20000000000))
while [ -z "$main" ] && [ "$(now)" -lt "$deadline" ]; do
  [ -z "$splash" ] && seen '^Zembrolt$' && splash=$(now)
  seen '^Zembrolt! - Version 2.15$' && main=$(now)
done
kill "$game"
wait "$game" 2>/dev/null || true
if [ -n "$splash" ]; then
  printf 'start-up to splash\t%d ms\n' $(((splash - start) / 1000000))
else
  printf 'start-up to splash\tnot seen\n'
fi
printf 'start-up to main window\t%s ms (of which the splash is 2200 ms)\n' "$([ -n "$main" ] && echo $(((main - start) / 1000000)) || echo 'not seen in 20 000')"

for mode in pace training fightcpu idlecpu session floor cue; do
  "$build/zembrolt_bench" "$mode"
done
