# Shared by the real-window tests: a virtual X server of our own, and helpers
# that find windows by title and type into them.

# Sourced with the program under test as its argument: $program, and $build,
# the folder it was built in (a game folder).
if [ $# -gt 0 ]; then
  program=$1
  build=$(dirname "$program")
fi

start_xvfb() {
  # Xvfb picks a free display itself and writes its number once it is ready,
  # so tests running side by side never share or steal a display; -noreset
  # keeps it up between one game ending and the next starting.
  local numberfile
  numberfile=$(mktemp)
  Xvfb -displayfd 9 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 9>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [ -s "$numberfile" ]; then
      export DISPLAY=":$(tr -d '[:space:]' < "$numberfile")"
      rm -f "$numberfile"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  rm -f "$numberfile"
  echo "no virtual X server could be started" >&2
  return 1
}

# A run of the game of its own: a scratch folder ($scratch), a runtime folder and
# a cache in it (so the single-copy lock is this run's), a data folder and a
# config folder in it (so the saved chicken and the kept settings are this
# run's, never the real player's), silent sound, a virtual screen.
start_session() {
  scratch=$(mktemp -d)
  export XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export XDG_DATA_HOME="$scratch/data"
  export XDG_CACHE_HOME="$scratch/home/.cache" XDG_CONFIG_HOME="$scratch/home/.config"
  export ZEMBROLT_AUDIO=${ZEMBROLT_AUDIO:-null}
  # The game speaks English, whatever the language of the machine's desktop.
  export LANGUAGE=en
  start_xvfb
}

# The start of a test that plays the game: a session that ends, and the game
# with it ($game), however the script ends.
start_game_session() {
  trap 'kill "${game:-}" 2>/dev/null || true; end_session' EXIT
  start_session
}

end_session() {
  stop_xvfb
  [ -n "${scratch:-}" ] && rm -rf "$scratch"
  return 0
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  # An X server now and then stays up after it is told to end (seen once in a
  # bench run, asleep for minutes): after 5 s it is made to.
  local state
  for _ in $(seq 50); do
    state=$(awk '{ print $3 }' "/proc/$XVFB_PID/stat" 2>/dev/null || true)
    [ -z "$state" ] || [ "$state" = Z ] && break
    sleep 0.1
  done
  kill -9 "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
}

# The pattern xdotool needs to find exactly this title: a box's "?" or "." is
# not a pattern's.
title_pattern() {
  printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|]/\\&/g')"
}

# Prints the id of the visible window with exactly this title, waiting up to $2 seconds.
wait_window() {
  local title=$1 seconds=${2:-10} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$(title_pattern "$title")" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "window '$title' did not appear" >&2
  return 1
}

# Waits until no visible window has this title.
wait_gone() {
  local title=$1 seconds=${2:-10}
  for _ in $(seq $((seconds * 10))); do
    xdotool search --onlyvisible --name "$(title_pattern "$title")" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "window '$title' did not close" >&2
  return 1
}

# Gives the window the keyboard (there is no window manager to do it).
focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
  sleep 0.2
}

# Presses keys in the window, or types text into it.
keys_to() {
  focus "$1"
  shift
  xdotool key --delay 60 "$@"
}

type_to() {
  focus "$1"
  shift
  xdotool type --delay 40 "$@"
}

# Answers a box of this title with a key (Return is Yes or OK, Escape is No).
answer() {
  local id
  id=$(wait_window "$1" "${3:-10}") || fail "no box '$1'"
  keys_to "$id" "$2"
  wait_gone "$1" 5 || fail "box '$1' stayed"
}

# New Game from the main window $1: the name $2, the fourth portrait, and the
# status card that follows, closed again ($3, when given, is called with the
# card's id and "status" before it closes).
new_chicken() {
  local main=$1 name=$2 box pics status
  keys_to "$main" ctrl+n
  answer "Start a new chicken?" Return
  box=$(wait_window "Name your chicken" 5) || fail "no name box"
  type_to "$box" "$name"
  keys_to "$box" Return
  answer "Is this correct?" Return
  pics=$(wait_window "Click a portrait for your chicken:" 5) || fail "no portrait chooser"
  xdotool mousemove --window "$pics" 193 25 click 1
  status=$(wait_window "Status for: $name" 5) || fail "no status window after New Game"
  if [ -n "${3:-}" ]; then
    sleep 0.3
    "$3" "$status" status
  fi
  keys_to "$status" Escape
  wait_gone "Status for: $name" 5 || fail "the status window stayed"
}

# How many loud samples a run wrote to a file output (ZEMBROLT_AUDIO=<path>): the
# game plays 16-bit samples in the machine's byte order.
loud_samples() {
  od -An -v -t d2 -w2 "$1" | awk '$1 > 1000 || $1 < -1000 { n++ } END { print n + 0 }'
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The title the window system shows for a window (_NET_WM_NAME), unescaped.
shown_title() {
  xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null \
    | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p' | sed 's/\\\(.\)/\1/g'
}

# Puts text on the clipboard, as a player who copied it from somewhere else.
copy_text() {
  printf '%b' "$1" | xclip -selection clipboard -i
}

# The build's passcode (CTest gives it), else the default.
passcode=${ZEMBROLT_PASSCODE:-QB7461 UP HERE}

# A game folder of this session's own, a copy of the build's program and data
# ("without-help" leaves out the help page), and where the player's chicken goes.
game_folder() {
  folder=$scratch/game
  mkdir "$folder"
  cp -r "$build"/*.wav "$build"/*.png "$build"/portraits "$folder"/
  [ "${1:-}" = without-help ] || cp "$build"/readme.htm "$folder"/
  cp "$program" "$folder/zembrolt"
  save=$XDG_DATA_HOME/zembrolt/ridezuz.dat
}

# Opens a menu of the main window by its access key and chooses items by theirs.
menu() {
  keys_to "$(wait_window "Zembrolt! - Version 2.15" 10)" "alt+$1"
  sleep 0.3
  shift
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# Decodes one numeric line of a chicken file (the save file unless named).
field() {
  awk -v line="$1" 'NR == 1 { m = $1 } NR == 2 { o = $1 } NR == line { v = $1 / m - o; printf "%d\n", (v < 0 ? v - 0.5 : v + 0.5) }' "${2:-$save}"
}
