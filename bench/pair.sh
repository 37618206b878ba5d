#!/usr/bin/env bash
# Two builds of the bench side by side with the fight's floor, in the same
# minute: each program on a virtual screen of its own, as bench/run.sh runs
# them, round after round. Prints each build's CPU and its ratio to the floor
# of the same round (min, median, max), for the client and with its X server.
# For a change measured against the build before it; it measures and never fails.
#   bench/pair.sh <build before> <build after> [rounds] [seconds] [mode]
#   mode: landing (default) or fight; QT_SCALE_FACTOR and BUSY_CORE=n (all
#   three programs pinned to that core, which a busy loop shares) carry through;
#   two Windows builds (build-windows with ZEMBROLT_BENCH) run under Wine;
#   FLOOR=messages runs the floor that draws each blow's text and hit points too.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: bench/pair.sh <build before> <build after> [rounds] [seconds] [mode]" >&2; exit 2; }
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
rounds=${3:-5}
ms=$(( ${4:-10} * 1000 ))
mode=${5:-landing}
cd "$(dirname "$0")/.."
set --
. tests/xvfb.sh
results=$(mktemp -d)
mkdir "$results/warm"
trap 'rm -rf "$results"' EXIT

# A Windows build (its bench is zembrolt_bench.exe) runs under Wine, in its own
# prefix, with Wine's sound sent to ALSA's null device: Wine then has a device,
# and a cue plays as on a Windows machine with speakers.
program() {
  local build=$1 name=$2
  shift 2
  if [ -f "$build/$name.exe" ]; then
    mkdir -p "$scratch/home"
    printf 'pcm.!default { type plug slave.pcm "null" }\n' > "$scratch/home/.asoundrc"
    HOME=$scratch/home WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
      bash "$build/wine.sh" "$build/$name.exe" "$@"
  else
    "$build/$name" "$@"
  fi
}

# One program on a virtual screen of its own; with BUSY_CORE, on that core.
onscreen() {
  (
    [ -n "${BUSY_CORE:-}" ] && taskset -cp "$BUSY_CORE" "$BASHPID" >/dev/null
    start_session
    trap end_session EXIT
    BENCH_XSERVER_PID=$XVFB_PID QT_XCB_NO_MITSHM=1 program "$@"
  )
}

hog=
if [ -n "${BUSY_CORE:-}" ]; then
  taskset -c "$BUSY_CORE" sh -c 'while :; do :; done' &
  hog=$!
  trap 'kill $hog 2>/dev/null; rm -rf "$results"' EXIT
fi

# A round of one second first, not counted: Wine sets a new prefix up then.
for round in $(seq 0 "$rounds"); do
  [ "$round" = 0 ] && out=$results/warm length=1000 || { out=$results; length=$ms; }
  [ "$round" = 0 ] || echo "round $round of $rounds" >&2
  onscreen "$before" zembrolt_bench "$mode" "$length" >> "$out/before" &
  first=$!
  onscreen "$after" zembrolt_bench "$mode" "$length" >> "$out/after" &
  second=$!
  onscreen "$after" floor_bars "$length" ${FLOOR:+"$FLOOR"} >> "$out/floor" &
  wait "$first" "$second" $!
done

for key in "fight cpu" "fight cpu with x"; do
  for side in before after; do
    awk -F'\t' -v key="$key" -v side="$side" '
      function sorted(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t } }
      FNR == 1 { file++ }
      $1 == key { if (file == 1) g[++n] = $2; else f[++m] = $2 }
      END {
        for (i = 1; i <= n && i <= m; i++) { r[i] = g[i] / f[i]; v[i] = g[i] }
        n = n < m ? n : m; sorted(r, n); sorted(v, n)
        printf "%s, %s\t%.2f s/min\tratio %.2f (%.2f-%.2f)\n", key, side, v[int((n + 1) / 2)], r[int((n + 1) / 2)], r[1], r[n]
      }' "$results/$side" "$results/floor"
  done
done
