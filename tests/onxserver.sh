#!/usr/bin/env bash
# Runs a test program against a real X server of its own (Xvfb) instead of
# offscreen: its grabs then read what the server shows, every frame as it was
# sent to it.
#   tests/onxserver.sh <program> [arguments]
set -euo pipefail
program=("$@")
set --
. "$(dirname "$0")/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
QT_QPA_PLATFORM=xcb "${program[@]}"
