#!/usr/bin/env bash
# What Orca, the desktop's screen reader, says while a player loads a chicken,
# reads its status card (every value, then an upgrade) and plays a practice
# fight with the keyboard. Not part of the suite: run it by hand with the built
# program; it prints Orca's spoken lines (from its debug log, which holds each
# utterance it sends to speech-dispatcher and espeak-ng) and keeps the log,
# then what the fight cost a listener: its utterances, their words and, where
# espeak-ng is installed, their speech time at its default rate.
#   tests/orca_transcript.sh build-test/zembrolt [transcript-file]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORCA_TRANSCRIPT_SESSION:-}" ]; then
  ORCA_TRANSCRIPT_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
out=${2:-orca-transcript.txt}
. "$here/xvfb.sh" "$1"

start_game_session
game_folder
export HOME=$scratch/home
mkdir -p "$HOME/.config"
# Speech goes through speech-dispatcher and espeak-ng to ALSA's default
# device, which here writes the sound to a file: there is no sound card, and a
# voice that cannot play would hold Orca up at its first interruption.
cp -r /etc/speech-dispatcher "$HOME/.config/"
echo 'AudioOutputMethod "alsa"' >> "$HOME/.config/speech-dispatcher/speechd.conf"
cat > "$HOME/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm "null"; file "$scratch/speech.raw"; format "raw" }
ALSA
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
openbox >/dev/null 2>&1 &
wm=$!
# The speech server Orca starts, found by the socket in this run's folder.
stop_speech() {
  local pid
  for pid in $(pgrep -x speech-dispatch); do
    grep -qF "$XDG_RUNTIME_DIR" "/proc/$pid/cmdline" 2>/dev/null && kill "$pid"
  done
  return 0
}
log=$scratch/orca.log
# Orca's debug log is written in blocks; line by line, nothing is lost when
# Orca is stopped at the end.
/usr/bin/python3 - --disable braille --disable braille-monitor --replace --debug-file="$log" >/dev/null 2>&1 <<'PY' &
import builtins, runpy, sys
plainopen = builtins.open
def lineopen(file, mode='r', buffering=-1, *args, **kwargs):
    if 'w' in mode and 'b' not in mode and buffering == -1:
        buffering = 1
    return plainopen(file, mode, buffering, *args, **kwargs)
builtins.open = lineopen
sys.argv[0] = '/usr/bin/orca'
runpy.run_path('/usr/bin/orca', run_name='__main__')
PY
orca=$!
trap 'kill "${game:-}" "$orca" "$wm" "$launcher" 2>/dev/null || true; stop_speech; cp "$log" "$out.log" 2>/dev/null || true; end_session' EXIT
sleep 4

# Pip, with three points to spend.
mkdir -p "$(dirname "$save")"
printf '%s\r\n' " 1 " " 0 " "Pip" " 50 " " 50 " " 60 " " 100 " " 200 " " 200 " " 0 " " 3 " " 0 " " 300 " \
  " 3 " " 0 " " 0 " " 0 " " 0 " "False" "False" > "$save"

(cd "$folder" && exec ./zembrolt) &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "no main window"
sleep 2
keys_to "$main" ctrl+l
answer "Load Ridezuz?" Return
sleep 1

# The status card: Tab through every value and "+", then raise attack.
keys_to "$main" F12
card=$(wait_window "Status for: Pip" 5) || fail "no status card"
sleep 3
for _ in $(seq 12); do keys_to "$card" Tab; sleep 1.5; done
keys_to "$card" Tab Tab Tab Tab Tab
sleep 1.5
keys_to "$card" Return
answer "Increase Status?" Return
sleep 3
keys_to "$card" Escape
sleep 1

# A practice fight: one Kick by its access key on the first turn, then Auto.
# (Chosen through the menu's accessible press: with a screen reader listening
# to the keys, this Qt drops the keys typed into an open menu.)
/usr/bin/python3 -c "
import sys; sys.path.insert(0, '$here')
from atspi_client import app, find, press
press(find(app(), 'menu item', 'Practice'))"
answer "Are you sure?" Return
fight=$(wait_window "FIGHT!" 5) || fail "no fight window"
sleep 6
keys_to "$fight" alt+k
sleep 1
keys_to "$fight" alt+a
wait_window "You win!" 120 >/dev/null || wait_window "Poor Pip" 5 >/dev/null || fail "the fight did not end"
sleep 3
if win=$(wait_window "You win!" 1 2>/dev/null); then keys_to "$win" Return; else answer "Poor Pip" Return; fi
sleep 2

sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p" "$log" > "$out"
cat "$out"
echo "(espeak-ng's voice through speech-dispatcher: $(stat -c %s "$scratch/speech.raw" 2>/dev/null || echo 0) bytes of sound)"

# The fight: from the status card's Escape to the result's box, without the
# practice query (when Orca said it) and Orca's echo of the keys (those lines
# end in a blank).
awk '/^escape $/ { on = 1; next }
     on && /^alert (You win!|Poor Pip)$/ { exit }
     on && !/ $/ && !/^(alert Are you sure\?|Enter your chicken in the practice tournament\?|Yes push button\.)$/' \
  "$out" > "$out.fight"
seconds=
if command -v espeak-ng >/dev/null; then
  bytes=0
  while IFS= read -r line; do
    bytes=$((bytes + $(espeak-ng --stdout -- "$line" | wc -c) - 44))
  done < "$out.fight"
  # 16-bit samples at 22050 a second.
  seconds=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 44100 }')
fi
# Each event of the fight (a message, the chicken's turn, a toggle) has its notice.
printf 'fight\tevents %d\tutterances %d\twords %d\tspeech %s s\n' "$(grep -c '^notification ' "$out.fight")" \
  "$(wc -l < "$out.fight")" "$(wc -w < "$out.fight")" "${seconds:-?}"
