#!/usr/bin/env bash
# Measures the game against floors: small Qt programs built with the same Qt
# that do only what any program must (bench/floor_*.cpp). In every round the
# game and its floor run side by side, each on a virtual screen of its own, and
# the table gives each round's ratio game / floor as min, median and max.
# Two fights are measured, one in which no blow lands and one in which every
# blow lands (a new message and new hit points at each; it is measured against
# the bars alone and against the bars with each blow's text and hit points
# drawn the plain way), at 1x, at 2x
# (QT_SCALE_FACTOR=2) and on one busy core (both programs pinned to the same
# core, which a busy loop shares), by the client's CPU and by the client's and
# its X server's together; the first frame with no session bus and with one.
# Then one long session of matches played through the main window's menu and
# real boxes, the pace of the timers and the cue start. When the Windows game
# builds (scripts/windows.sh), its fight in which every blow lands is measured
# under Wine too, against the floor cross-built with the same toolchain.
# Run it by hand; it measures and never fails.
#   bench/run.sh [rounds] [seconds per round]     (default 5 rounds of 30 s)
#   MATCHES=n sets the length of the match session (default 300);
#   BUSY_CORE=n the busy core (default the one that takes the fewest device
#   interrupts).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
ms=$(( ${2:-30} * 1000 ))
matches=${MATCHES:-300}
# On a virtual machine each core runs at a speed of its own that changes from
# minute to minute, and a program on a core that takes the disk's interrupts
# pays for them: on two busy cores side by side the same program came out at
# 0.75 to 1.31 times itself, and the game at 0.88 to 1.99 times its floor; on
# one shared busy core the game came out at 1.06 to 1.20 times its floor. So
# the game and its floor share one busy core, the one devices interrupt least.
quietestcore() {
  awk 'NR == 1 { cores = NF; next }
       $1 ~ /^[0-9]+:$/ { for (i = 1; i <= cores; i++) taken[i] += $(i + 1) }
       END { best = cores; for (i = cores; i >= 1; i--) if (taken[i] < taken[best]) best = i; print best - 1 }' /proc/interrupts
}
busycore=${BUSY_CORE:-$(quietestcore)}
scripts/install-deps.sh
build=build-bench
cmake -S . -B "$build" -G Ninja -DZEMBROLT_TESTS=OFF -DZEMBROLT_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
# The Windows build and its floor, when the cross-built Qt is there.
windows=
if scripts/windows.sh --build >/dev/null 2>&1 && cmake -S . -B build-windows -DZEMBROLT_BENCH=ON >/dev/null &&
   cmake --build build-windows --target zembrolt_bench floor_bars >/dev/null; then
  windows=build-windows
  export WINEPREFIX=$PWD/$windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # Wine finds no sound device on a machine without one: a home whose ALSA
  # settings send Wine's sound to the null device gives it one, as a Windows
  # player with speakers has; the fight is measured with it and without.
  winehome=$PWD/$windows/benchhome
  mkdir -p "$winehome"
  printf 'pcm.!default { type plug slave.pcm "null" }\n' >"$winehome/.asoundrc"
fi
# The shared session helpers, with no program under test.
set --
. tests/xvfb.sh

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
picture=$PWD/data/icons/zembrolt-256.png

# Runs a command on a virtual screen of its own; several can run side by side.
# Every program sends its frames over the X connection, as the game does by
# itself (no shared-memory images), and is told its X server's process.
onscreen() {
  (
    start_session
    trap end_session EXIT
    BENCH_XSERVER_PID=$XVFB_PID QT_XCB_NO_MITSHM=1 "$@"
  )
}

# Without a session bus, and with a bus of its own.
withoutbus() { env -u DBUS_SESSION_BUS_ADDRESS "$@"; }
withbus() { dbus-run-session -- "$@" 2>/dev/null; }

# Runs the game's command and the floor's side by side; their outputs go to
# $results/<name>.game and .floor, one block per round. With $busy set, both
# run on the busy core, which a busy loop keeps busy all along.
side_by_side() {
  local name=$1 split pin=() hog=
  shift
  for split in $(seq $#); do [ "${!split}" = "--" ] && break; done
  if [ -n "${busy:-}" ]; then
    pin=(taskset -c "$busycore")
    taskset -c "$busycore" sh -c 'while :; do :; done' &
    hog=$!
  fi
  onscreen "${pin[@]}" "${@:1:split-1}" >> "$results/$name.game" &
  local game=$!
  onscreen "${pin[@]}" "${@:split+1}" >> "$results/$name.floor" &
  wait "$game" $! || true
  if [ -n "$hog" ]; then
    kill "$hog"
    wait "$hog" 2>/dev/null || true
  fi
}

for round in $(seq "$rounds"); do
  echo "round $round of $rounds" >&2
  side_by_side fight "$build/zembrolt_bench" fight "$ms" -- "$build/floor_bars" "$ms"
  QT_SCALE_FACTOR=2 side_by_side fight2x "$build/zembrolt_bench" fight "$ms" -- "$build/floor_bars" "$ms"
  busy=1 side_by_side fightbusy "$build/zembrolt_bench" fight "$ms" -- "$build/floor_bars" "$ms"
  side_by_side landing "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms"
  QT_SCALE_FACTOR=2 side_by_side landing2x "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms"
  busy=1 side_by_side landingbusy "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms"
  side_by_side landingtext "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms" messages
  QT_SCALE_FACTOR=2 side_by_side landingtext2x "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms" messages
  busy=1 side_by_side landingtextbusy "$build/zembrolt_bench" landing "$ms" -- "$build/floor_bars" "$ms" messages
  if [ -n "$windows" ]; then
    HOME=$winehome side_by_side wine bash "$windows/wine.sh" "$windows/zembrolt_bench.exe" landing "$ms" -- \
      bash "$windows/wine.sh" "$windows/floor_bars.exe" "$ms"
    side_by_side winesilent bash "$windows/wine.sh" "$windows/zembrolt_bench.exe" landing "$ms" -- \
      bash "$windows/wine.sh" "$windows/floor_bars.exe" "$ms"
  fi
  side_by_side idle "$build/zembrolt_bench" idle "$ms" -- "$build/floor_window" "$picture" idle "$ms"
  side_by_side memory "$build/zembrolt_bench" session -- "$build/floor_window" "$picture" idle 500
  for bus in withoutbus withbus; do
    side_by_side "startup-$bus" "$bus" "$build/firstframe" 20 "$build/zembrolt" -- \
      "$bus" "$build/firstframe" 20 "$build/floor_window" "$picture" show
  done
done

# One row: the game's and the floor's values of a key, round by round, and
# their ratios; scale divides both values (1000 turns KiB into MB, roughly).
row() {
  local label=$1 name=$2 key=$3 scale=${4:-1}
  awk -F'\t' -v key="$key" -v label="$label" -v scale="$scale" '
    function sorted(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t } }
    function stats(a, n) { sorted(a, n); return sprintf("%.2f\t%.2f\t%.2f", a[1], a[int((n + 1) / 2)], a[n]) }
    FNR == 1 { side = (FILENAME ~ /\.game$/) ? "g" : "f"; count[side] = 0 }
    $1 == key { n = ++count[side]; if (side == "g") game[n] = $2 / scale; else floor_[n] = $2 / scale }
    END {
      n = count["g"] < count["f"] ? count["g"] : count["f"]
      if (n == 0) { printf "%s\tno data\n", label; exit }
      zero = 0
      for (i = 1; i <= n; i++) { if (floor_[i] == 0) zero = 1; else ratio[i] = game[i] / floor_[i]; g[i] = game[i]; f[i] = floor_[i] }
      printf "%s\t%s\t%s\t%s\n", label, stats(g, n), stats(f, n), zero ? "-\t-\t-" : stats(ratio, n)
    }' "$results/$name.game" "$results/$name.floor"
}

printf '\n%s rounds of %s s, game and floor side by side\n' "$rounds" $((ms / 1000))
printf 'measure\tgame min\tmedian\tmax\tfloor min\tmedian\tmax\tratio min\tmedian\tmax\n'
for fight in fight landing; do
  [ $fight = fight ] && what="no blow lands" || what="every blow lands"
  for at in "::" "2x:at 2x :" "busy:on a busy core :"; do
    IFS=: read -r suffix label _ <<< "$at"
    row "fight, $what, ${label}CPU s/min" "$fight$suffix" "fight cpu"
    row "fight, $what, ${label}CPU with X server s/min" "$fight$suffix" "fight cpu with x"
    row "fight, $what, ${label}wake-ups/s" "$fight$suffix" "fight wakeups"
  done
done
# The landing fight once more, against the floor that also draws each blow's
# text and hit points the plain way.
for at in "::" "2x:at 2x :" "busy:on a busy core :"; do
  IFS=: read -r suffix label _ <<< "$at"
  row "fight, every blow lands, ${label}CPU s/min, against a floor that draws the blows' texts" "landingtext$suffix" "fight cpu"
  row "fight, every blow lands, ${label}CPU with X server s/min, against a floor that draws the blows' texts" "landingtext$suffix" "fight cpu with x"
done
[ -n "$windows" ] && row "Windows fight under Wine, every blow lands, a sound device, CPU s/min" wine "fight cpu"
[ -n "$windows" ] && row "Windows fight under Wine, every blow lands, no sound device, CPU s/min" winesilent "fight cpu"
row "idle CPU s/min" idle "idle cpu"
row "idle wake-ups/s" idle "idle wakeups"
row "peak memory MB" memory "peak memory" 1000
row "first frame, no session bus, ms" startup-withoutbus "first frame"
row "first frame, session bus, ms" startup-withbus "first frame"

printf '\none session of %s matches\n' "$matches"
onscreen "$build/zembrolt_bench" matches "$matches"
printf '\ntimers against their nominal pace\n'
onscreen "$build/zembrolt_bench" pace "$ms"
printf '\ncues\n'
onscreen "$build/zembrolt_bench" cue 20 2>/dev/null
