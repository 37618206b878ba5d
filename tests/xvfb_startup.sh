#!/usr/bin/env bash
# The built program on a virtual screen: splash, then the main window; a second
# copy is refused while the first runs on; Ctrl+Q asks, No keeps it, Yes ends it.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

trap 'kill "${first:-}" 2>/dev/null || true; end_session' EXIT
start_session

"$program" &
first=$!
wait_window "Zembrolt" 5 >/dev/null || fail "no splash window"
main=$(wait_window "Zembrolt! - Version 2.15" 10) || fail "no main window after the splash"
wait_gone "Zembrolt" 2 || fail "the splash stayed"

"$program" &
second=$!
box=$(wait_window "Already Loaded" 10) || fail "a second copy was not refused"
keys_to "$box" Return
for _ in $(seq 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && fail "the second copy kept running"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"

keys_to "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "Ctrl+Q did not ask"
keys_to "$box" Escape
wait_gone "Exit the game?" 5
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "No ended the game"

keys_to "$main" ctrl+q
box=$(wait_window "Exit the game?" 5) || fail "Ctrl+Q did not ask again"
keys_to "$box" Return
status=0
wait "$first" || status=$?
first=
[ "$status" -eq 0 ] || fail "the game ended with exit code $status"

# The system can still stop the game (a log-off sends SIGTERM).
"$program" &
first=$!
wait_window "Zembrolt! - Version 2.15" 10 >/dev/null || fail "no main window the second time"
kill -TERM "$first"
for _ in $(seq 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
kill -0 "$first" 2>/dev/null && fail "SIGTERM did not stop the game"
first=
echo "startup, second copy, quitting and SIGTERM behave"
