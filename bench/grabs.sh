#!/usr/bin/env bash
# Compares what two builds show: every window, and the fight at every gauge
# value, grabbed at 1x, 2x and 3x from each build's bench program
# (zembrolt_bench grabs) and compared pixel for pixel. Prints one line per
# scale and lists every grab that differs; it measures and never fails.
#   bench/grabs.sh <build folder before> <build folder after>
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: bench/grabs.sh <build folder before> <build folder after>" >&2; exit 2; }
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
cd "$(dirname "$0")/.."
set --
. tests/xvfb.sh
# Room for the widest window at 3x.
export XVFB_SCREEN=1600x1200x24
start_session
trap end_session EXIT

for scale in 1 2 3; do
  for side in before after; do
    mkdir -p "$scratch/$side/$scale"
    (cd "${!side}" && QT_SCALE_FACTOR=$scale ./zembrolt_bench grabs "$scratch/$side/$scale" 2>/dev/null)
  done
  grabs=0 differ=0
  for file in "$scratch/before/$scale"/*.png; do
    grabs=$((grabs + 1))
    name=$(basename "$file")
    if [ ! -f "$scratch/after/$scale/$name" ] ||
       [ "$(compare -metric AE "$file" "$scratch/after/$scale/$name" null: 2>&1 || true)" != 0 ]; then
      differ=$((differ + 1))
      echo "  ${scale}x $name differs" >&2
    fi
  done
  printf 'grabs at %sx\t%d\tdiffering\t%d\n' "$scale" "$grabs" "$differ"
done
