#!/usr/bin/env bash
# The single-copy lock as the player meets it: the real game starts whatever its
# runtime folder holds (the leftovers of a killed copy of every kind) and whatever
# state the folder is in (read-only, full); a killed copy never keeps the next
# one out; a second copy is refused whatever stands at the lock's place, with
# or without a runtime folder, and when only one of the two has one. The folder
# states need a private mount (a user namespace); without one those cases are
# skipped and the test says so.
set -euo pipefail
. "$(dirname "$0")/xvfb.sh" "$1"

trap 'kill -9 "${game:-}" "${second:-}" 2>/dev/null || true; end_session' EXIT
start_session
runtime=$XDG_RUNTIME_DIR

# Starts the game (behind the command given, if any), checks that its main window
# comes and no "Already Loaded" box, then kills it as a crash would.
starts() {
  local what=$1
  shift
  "$@" "$program" &
  game=$!
  wait_window "Zembrolt! - Version 2.15" 15 >/dev/null || fail "$what: the game did not start"
  if xdotool search --onlyvisible --name '^Already Loaded$' >/dev/null 2>&1; then
    fail "$what: the game was refused"
  fi
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
  game=
  wait_gone "Zembrolt! - Version 2.15" 5 || fail "$what: the killed game's window stayed"
  echo "starts: $what"
}

reset_runtime() {
  rm -rf "$runtime"
  mkdir -m 700 "$runtime"
}

reset_runtime
: > "$runtime/zembrolt.lock"
starts "an empty lock file (a start killed before writing it)"
printf '\377\376 not a lock\n\001' > "$runtime/zembrolt.lock"
starts "a garbage lock file"
printf '99999999\nzembrolt\nelsewhere\n' > "$runtime/zembrolt.lock"
starts "the lock of a copy long gone"
rm -f "$runtime/zembrolt.lock"
mkdir "$runtime/zembrolt.lock"
starts "a folder in the lock's place"
rmdir "$runtime/zembrolt.lock"
mkfifo "$runtime/zembrolt.lock"
starts "a named pipe in the lock's place"
reset_runtime
starts "after a copy was killed"
starts "again after a copy was killed"

# A second copy is refused whatever stands at the lock's place and wherever the
# lock lies, and the first copy goes on; nothing lands in the shared temp folder.
# refused WHAT [COMMAND...] [then COMMAND...]: the copies start behind the
# commands given (the second behind the first's unless it has its own).
refused() {
  local what=$1 box first=() later=()
  shift
  while [ $# -gt 0 ] && [ "$1" != then ]; do
    first+=("$1")
    shift
  done
  if [ $# -gt 0 ]; then
    shift
    later=("$@")
  else
    later=("${first[@]}")
  fi
  "${first[@]}" "$program" &
  game=$!
  wait_window "Zembrolt! - Version 2.15" 15 >/dev/null || fail "$what: the first copy did not start"
  "${later[@]}" "$program" &
  second=$!
  box=$(wait_window "Already Loaded" 15) || fail "$what: the second copy was not refused"
  keys_to "$box" Return
  wait "$second" 2>/dev/null || true
  second=
  kill -0 "$game" 2>/dev/null || fail "$what: the first copy ended"
  kill -9 "$game"
  wait "$game" 2>/dev/null || true
  game=
  wait_gone "Zembrolt! - Version 2.15" 5 || fail "$what: the killed game's window stayed"
  echo "refused: $what"
}
mkdir -p "$scratch/home" "$scratch/tmp"
reset_runtime
mkdir "$runtime/zembrolt.lock"
refused "a folder in the lock's place" env TMPDIR="$scratch/tmp"
reset_runtime
ln -s "$runtime/loop" "$runtime/zembrolt.lock"
ln -s "$runtime/zembrolt.lock" "$runtime/loop"
refused "a link loop in the lock's place" env TMPDIR="$scratch/tmp"
refused "no runtime folder" env -u XDG_RUNTIME_DIR HOME="$scratch/home" TMPDIR="$scratch/tmp"
[ -f "$scratch/home/.cache/zembrolt/zembrolt.lock" ] || fail "without a runtime folder the lock is not in the cache"
# One player's copies meet whether they were started with the runtime folder or
# without it (as from "su -", which leaves only the home), in either order.
reset_runtime
suminus=(env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME HOME="$scratch/home" TMPDIR="$scratch/tmp")
refused "with the runtime folder, then without it" env HOME="$scratch/home" TMPDIR="$scratch/tmp" then "${suminus[@]}"
refused "without the runtime folder, then with it" "${suminus[@]}" then env HOME="$scratch/home" TMPDIR="$scratch/tmp"
chmod 1777 "$runtime"
refused "a runtime folder open to all" env HOME="$scratch/home" TMPDIR="$scratch/tmp"
# (Qt itself makes an empty runtime-$USER folder there when none is set.)
[ -z "$(find "$scratch/tmp" -mindepth 1 ! -path "$scratch/tmp/runtime-*")" ] ||
  fail "the game made something in the temp folder"

# The runtime folder as a tmpfs of its own: read-only, or full to the last block
# and the last file (so not even an empty lock file can be made).
if unshare --map-root-user --mount true 2>/dev/null; then
  private_mount=(unshare --map-root-user --mount)
elif [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  private_mount=(unshare --mount)
else
  echo "the read-only and full runtime folders were skipped: no private mount can be made here"
  exit 77
fi
# infolder OPTIONS FOLDER FILL PROGRAM: runs the program with a tmpfs of those
# options on the folder, filled up when FILL is not empty; no file can be made
# in it either way.
infolder() {
  exec "${private_mount[@]}" sh -c '
    mount -t tmpfs -o "$1" tmpfs "$2" || exit 1
    [ -z "$3" ] || dd if=/dev/zero of="$2/filler" bs=4096 2>/dev/null
    touch "$2/probe" 2>/dev/null && exit 1
    program=$4
    shift 4
    exec "$program" "$@"' infolder "$@"
}
reset_runtime
starts "a read-only runtime folder" infolder ro,mode=700 "$runtime" ""
starts "a full runtime folder" infolder size=16k,nr_inodes=2,mode=700 "$runtime" fill
echo "the game starts with every leftover lock and in a read-only or full runtime folder"
