#!/usr/bin/env bash
# The cues reach a desktop's sound server: a PipeWire of our own (with its
# session manager and its PulseAudio service, on a bus of its own) runs as an
# ordinary user in a scratch runtime folder with a null sink as the only output,
# and the installed game, started by that user, plays through ALSA's default
# device as a desktop sets it up. The splash's cue shows up as a stream and its
# sound reaches the sink; once it has played out the game holds nothing of the
# server (no stream, no client, no thread, no library); the next cue opens it
# again.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

for tool in pipewire wireplumber pipewire-pulse pactl parec dbus-daemon setpriv; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is not installed (scripts/install-deps.sh leaves it out beside PulseAudio): skipped"; exit 77; }
done
plugin=$(find /usr/lib -name libasound_module_pcm_pipewire.so -print -quit 2>/dev/null)
[ -n "$plugin" ] || { echo "PipeWire's ALSA plugin (pipewire-alsa) is not installed: skipped"; exit 77; }

servers=()
cleanup() {
  local pid
  for pid in ${game:-} ${recorder:-} "${servers[@]}"; do
    { kill "$pid" && wait "$pid"; } 2>/dev/null || true
  done
  end_session
}
trap cleanup EXIT
start_session
chmod 755 "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

# The user: an ordinary one when we are root (as in CI), else ourselves.
runtime=$scratch/sound-runtime
home=$scratch/sound-home
mkdir -p "$runtime" "$home"
chmod 700 "$runtime"
if [ "$(id -u)" -eq 0 ]; then
  user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chown nobody: "$runtime" "$home"
else
  user=()
fi
# ALSA's default device is the server's, as pipewire-alsa sets it up.
printf 'pcm.!default { type pipewire }\nctl.!default { type pipewire }\n' >"$home/.asoundrc"
user+=(env -u ZEMBROLT_AUDIO -u PULSE_SERVER -u PIPEWIRE_REMOTE -u XDG_CACHE_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime"
  XDG_CONFIG_HOME="$home/.config" DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/bus")
as_user() {
  (cd / && exec "${user[@]}" "$@")
}
# Started in the background with its own process number in $!.
serve() {
  (cd / && exec "${user[@]}" "$@") >>"$scratch/servers.log" 2>&1 &
  servers+=($!)
}

serve dbus-daemon --session --address="unix:path=$runtime/bus" --nofork --nopidfile
for _ in $(seq 50); do [ -S "$runtime/bus" ] && break; sleep 0.1; done
serve pipewire
for _ in $(seq 50); do [ -S "$runtime/pipewire-0" ] && break; sleep 0.1; done
serve wireplumber
serve pipewire-pulse
for _ in $(seq 100); do as_user pactl info >/dev/null 2>&1 && break; sleep 0.1; done
as_user pactl info >/dev/null 2>&1 || { tail -n 20 "$scratch/servers.log" >&2; fail "the sound server did not start"; }
as_user pactl load-module module-null-sink sink_name=cues >/dev/null
for _ in $(seq 50); do as_user pactl set-default-sink cues 2>/dev/null && break; sleep 0.1; done
[ "$(as_user pactl get-default-sink)" = cues ] || fail "the null sink is not the default"

# Everything that reaches the sink, as 16-bit mono samples.
heard=$scratch/heard.raw
(cd / && exec "${user[@]}" parec -d cues.monitor --format=s16le --channels=1 --rate=44100 --raw) >"$heard" &
recorder=$!

# The server's own news of streams coming and going, so that a short cue is
# seen even when it comes and goes between two looks (a loaded machine makes
# every look slow).
events=$scratch/events.log
(cd / && exec "${user[@]}" stdbuf -oL pactl subscribe) >"$events" 2>>"$scratch/servers.log" &
servers+=($!)
streamsopened() { grep -c "'new' on sink-input" "$events" || true; }
streams() { as_user pactl list sink-inputs short | wc -l; }
gamesstream() { [ "$(streams)" -ge 1 ] && [ "$(clients)" -ge 1 ]; }
clients() { as_user pactl list clients | grep -c "application.process.id = \"$game\"" || true; }
serverthreads() { grep -lx -e 'alsa-pipewire' -e 'pw-.*' /proc/"$game"/task/*/comm 2>/dev/null | wc -l; }
serverlibraries() { grep -c -e libpipewire -e libasound_module /proc/"$game"/maps || true; }
wait_for() {
  for _ in $(seq $(($2 * 10))); do eval "$1" && return 0; sleep 0.1; done
  return 1
}
# The listener is in place once it hears a change of our own.
for _ in $(seq 50); do
  as_user pactl set-sink-volume cues 100% 2>/dev/null || true
  [ -s "$events" ] && break
  sleep 0.1
done
[ -s "$events" ] || fail "the server's news could not be followed"

(cd / && exec "${user[@]}" "$scratch/prefix/bin/zembrolt") >>"$scratch/game.log" 2>&1 &
game=$!
# The splash's cue lasts two seconds: long enough to see whose stream it is.
wait_for gamesstream 10 || fail "the splash's cue never reached the server as a stream of the game's"
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "the game did not start"
wait_for '[ "$(streams)" -eq 0 ]' 10 || fail "the stream stayed after the cue had played"
[ "$(clients)" -eq 0 ] || fail "the game still holds a client of the server"
[ "$(serverthreads)" -eq 0 ] || fail "the game still runs the server's threads"
[ "$(serverlibraries)" -eq 0 ] || fail "the game still holds the server's client library"
[ "$(loud_samples "$heard")" -gt 10000 ] || fail "the cue's sound did not reach the sink"

# The next cue, after a quiet spell: New Game's, before its question. It lasts
# 90 ms, shorter than what the player hands the device at a time, and is heard
# all the same (its file has about 1,400 loud samples).
opened=$(streamsopened)
before=$(loud_samples "$heard")
keys_to "$main" ctrl+n
wait_for '[ "$(streamsopened)" -gt "$opened" ]' 10 || fail "the cue after a quiet spell did not reach the server"
answer "Start a new chicken?" Escape
wait_for '[ "$(streams)" -eq 0 ] && [ "$(clients)" -eq 0 ]' 10 || fail "the second cue left the server open"
wait_for '[ "$(loud_samples "$heard")" -gt $((before + 1000)) ]' 5 || fail "the short cue's sound did not reach the sink"

keys_to "$main" ctrl+q
answer "Exit the game?" Return
wait "$game" || fail "the game ended with an error"
game=
echo "the cues reached the sound server as streams and left nothing open"
