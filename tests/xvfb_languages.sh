#!/usr/bin/env bash
# The real program picks its language as the desktop does. LANGUAGE=de: the
# game's boxes speak German, and so do Qt's own buttons (the exit box's "Ja"
# takes its access key, Alt+J). An unknown language (LANGUAGE=xx, or
# --language xx over a German desktop) is English with no box about it;
# --language de speaks German over any desktop.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

start_game_session
main_title="Zembrolt! - Version 2.15"

# Starts the game with the environment and arguments given, waits for its main
# window, and checks that no other window (a box about the language) showed.
start() {
  env "$@" &
  game=$!
  main=$(wait_window "$main_title" 15) || fail "no main window for: $*"
  sleep 1
  local others
  others=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$main" || true)
  for id in $others; do
    fail "a window '$(shown_title "$id")' showed beside the main window for: $*"
  done
}

# Quits through the exit box of this title with this key, and sees the game end.
quit() {
  keys_to "$main" ctrl+q
  local box
  box=$(wait_window "$1" 10) || fail "no exit box '$1'"
  keys_to "$box" "$2"
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || { wait "$game" || true; return 0; }
    sleep 0.1
  done
  fail "the game did not end after '$2' in '$1'"
}

[ -f "$build/translations/zembrolt_de.qm" ] || fail "the build has no German translation"

start LANGUAGE=de "$program"
# No (Nein) keeps the game; Ja, by its German access key, ends it.
keys_to "$main" ctrl+q
keys_to "$(wait_window "Spiel beenden?" 10)" alt+n
wait_gone "Spiel beenden?" 5 || fail "Nein did not close the German exit box"
kill -0 "$game" || fail "Nein ended the game"
quit "Spiel beenden?" alt+j

start LANGUAGE=xx LC_ALL= LC_MESSAGES= LANG= "$program"
quit "Exit the game?" Return

start LANGUAGE=de "$program" --language xx
quit "Exit the game?" Return

start LANGUAGE=xx LANG=C.UTF-8 "$program" --language de
quit "Spiel beenden?" alt+j
echo "the game speaks the desktop's language, or the one asked for, and English for one it does not know"
