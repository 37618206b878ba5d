#!/usr/bin/env bash
# The Windows installer and uninstaller as a player and a packager meet them,
# under Wine on a virtual X server, each case in a Wine prefix of its own:
#   setup.sh SETUP.EXE DESCRIBE.EXE VERSION
# - the setup's version resource and manifest (read by describe.exe);
# - the pages' titles, read from the screen, and the finish page's Run;
# - an install for every user: the files, the shortcut (which starts in the
#   game's folder), the entry among the installed programs and its values;
# - an install into a folder of the player's, upgraded silently: the upgrade
#   goes into the same folder, and an uninstaller left in another copy takes
#   only its own files;
# - an install and an uninstall while the game runs: both refuse with a
#   non-zero exit code and change nothing;
# - an install for the player alone (/CurrentUser): the player's own programs
#   folder and entry, and its uninstaller in that mode.
set -euo pipefail
setup=$(realpath "$1")
describe=$(realpath "$2")
version=$3
here=$(dirname "$(realpath "$0")")
. "$here/../xvfb.sh"

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
trap '"$wineserver" -k 2>/dev/null || true; end_session' EXIT
start_session

# A Wine prefix of its own for each case: $drive is its C: drive.
new_prefix() {
  [ -n "${WINEPREFIX:-}" ] && { "$wineserver" -k 2>/dev/null || true; }
  export WINEPREFIX=$scratch/$1
  "$wine" wineboot --init >/dev/null 2>&1
  "$wineserver" -w
  drive=$WINEPREFIX/drive_c
  user_folder=$drive/users/$(id -un)
}

# Runs a Windows program and waits until Wine has finished with it; its exit
# code is the program's.
run() {
  local status=0
  "$wine" "$@" >/dev/null 2>&1 || status=$?
  "$wineserver" -w
  return $status
}

# A command line as typed at the prompt, passed to the program as it stands.
typed() {
  local status=0
  "$wine" cmd /c "$1" >/dev/null 2>&1 || status=$?
  "$wineserver" -w
  return $status
}

# One value of the uninstall entry under HKLM or HKCU (a number in hex, 0x...);
# empty when there is none. Read from the key exported as a file, which holds
# every character as it is.
entry() {
  rm -f "$drive/entry.reg"
  "$wine" reg export "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zembrolt" 'C:\entry.reg' /y \
    >/dev/null 2>&1 || return 0
  iconv -f UTF-16LE -t UTF-8 "$drive/entry.reg" | tr -d '\r' | sed -n "s/^\"$2\"=//p" |
    sed -e 's/^"\(.*\)"$/\1/' -e 's/\\\\/\\/g' -e 's/\\"/"/g' -e 's/^dword:/0x/'
}

# Whether the shortcut $1 starts in the folder $2: a shortcut keeps that folder
# as a string of its own, its length in characters and then its characters,
# in UTF-16 (Wine counts the ending zero too, Windows does not).
starts_in() {
  local want length
  want=$(printf '%s' "$2" | iconv -t UTF-16LE | od -An -tx1 -v | tr -d ' \n')
  length=$((${#want} / 4))
  od -An -tx1 -v "$1" | tr -d ' \n' |
    grep -qE "($(printf '%02x00|%02x00' $length $((length + 1))))$want"
}

start_game() {
  "$wine" "$1" >/dev/null 2>&1 &
  game=$!
  wait_window "Zembrolt! - Version $version" 90 >/dev/null || fail "the game did not start from $1"
}

stop_game() {
  "$wineserver" -k 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}

# Waits up to 30 s until a file is there, or until it is gone: an uninstaller
# works on after the program started first has ended.
until_there() {
  for _ in $(seq 100); do
    [ -e "$1" ] && return 0
    sleep 0.3
  done
}
until_gone() {
  for _ in $(seq 100); do
    [ -e "$1" ] || return 0
    sleep 0.3
  done
}

# A fingerprint of a folder: every file with its contents' sum.
fingerprint() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }

common_menu=ProgramData/Microsoft/Windows/Start\ Menu/Programs
own_menu=AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs

# What Explorer's Details read from the setup, and how Windows is to run it.
new_prefix describe
description=$("$wine" "$describe" "Z:${setup//\//\\}" | tr -d '\r') ||
  fail "the setup has no version resource or no manifest"
for line in "fixed=$version.0.0" "ProductName=Zembrolt" "ProductVersion=$version" "FileVersion=$version" \
  "CompanyName=Zembrolt Developers"; do
  grep -qxF "$line" <<<"$description" || fail "the setup's version resource lacks $line"
done
grep -q '^LegalCopyright=Copyright (C) .*GNU GPL' <<<"$description" || fail "the setup states no copyright and licence"
grep -q '>true</dpiAware>' <<<"$description" || fail "the setup is not DPI-aware"

# The pages one by one, as a player clicks through them: every title is
# exactly the setup's, with nothing after it; the finish page starts the game.
new_prefix pages
"$wine" "$setup" >/dev/null 2>&1 &
installer=$!
for page in licence mode folder; do
  id=$(wait_window "Zembrolt Setup" 30) ||
    fail "the $page page has no window titled exactly 'Zembrolt Setup'"
  sleep 1
  keys_to "$id" Return
done
id=$(wait_window "Zembrolt Setup" 60) || fail "the finish page has no window titled exactly 'Zembrolt Setup'"
until_there "$drive/Program Files/Zembrolt/uninstall.exe"
sleep 2
id=$(wait_window "Zembrolt Setup" 10) || fail "the finish page has no window titled exactly 'Zembrolt Setup'"
keys_to "$id" Return
wait "$installer" || fail "the setup ended with an error"
wait_window "Zembrolt! - Version $version" 90 >/dev/null || fail "the finish page did not start the game"
"$wineserver" -k 2>/dev/null || true
# The uninstaller hands over to a copy of itself at once; the copy's pages.
"$wine" "C:\\Program Files\\Zembrolt\\uninstall.exe" >/dev/null 2>&1 || true
id=$(wait_window "Zembrolt Uninstall" 30) || fail "the uninstaller's first page is not titled exactly 'Zembrolt Uninstall'"
sleep 1
keys_to "$id" Return
until_gone "$drive/Program Files/Zembrolt/zembrolt.exe"
sleep 2
id=$(wait_window "Zembrolt Uninstall" 10) || fail "the uninstaller's last page is not titled exactly 'Zembrolt Uninstall'"
keys_to "$id" Return
wait_gone "Zembrolt Uninstall" 10 || fail "the uninstaller's last page stayed"
"$wineserver" -k 2>/dev/null || true

# For every user, silently: the files, the shortcut, the entry.
new_prefix allusers
run "$setup" /S || fail "the silent setup failed"
installed=$drive/Program\ Files/Zembrolt
[ -f "$installed/zembrolt.exe" ] || fail "nothing installed in Program Files\\Zembrolt"
link=$drive/$common_menu/Zembrolt.lnk
[ -f "$link" ] || fail "no Start menu shortcut for every user"
starts_in "$link" 'C:\Program Files\Zembrolt' || fail "the shortcut does not start in the game's folder"
[ "$(entry HKLM InstallLocation)" = 'C:\Program Files\Zembrolt' ] || fail "the entry names another folder"
[ "$(entry HKLM DisplayVersion)" = "$version" ] || fail "the entry's version is '$(entry HKLM DisplayVersion)'"
[ "$(entry HKLM Publisher)" = "Zembrolt Developers" ] || fail "the entry names no publisher"
[ "$(entry HKLM UninstallString)" = '"C:\Program Files\Zembrolt\uninstall.exe" /AllUsers' ] ||
  fail "the uninstall string is '$(entry HKLM UninstallString)'"
size=$(entry HKLM EstimatedSize)
kilobytes=$(du -sk --apparent-size "$installed" | cut -f1)
[ -n "$size" ] && [ $((size)) -ge $((kilobytes * 9 / 10)) ] && [ $((size)) -le $((kilobytes * 11 / 10)) ] ||
  fail "the estimated size is '$size' for $kilobytes KB"
[ -z "$(entry HKCU InstallLocation)" ] || fail "an install for every user wrote the player's own entry"
# The uninstall string as Windows runs it.
run "C:\\Program Files\\Zembrolt\\uninstall.exe" /AllUsers /S || fail "the uninstaller failed"
until_gone "$installed"
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . | head -5 | tr '\n' ' ')"
[ ! -e "$link" ] || fail "the uninstaller left the shortcut"
[ -z "$(entry HKLM InstallLocation)" ] || fail "the uninstaller left the entry"

# Into a folder of the player's, then upgraded silently.
new_prefix upgrade
custom='C:\Spiele für Jürgen\Zembrolt'
custom_unix="$drive/Spiele für Jürgen/Zembrolt"
# /D= takes the rest of the command line, spaces and all, unquoted, as a
# player types it at the prompt.
cp "$setup" "$drive/setup.exe"
typed "C:\\setup.exe /S /D=$custom" || fail "the setup into a folder of the player's failed"
[ -f "$custom_unix/zembrolt.exe" ] || fail "nothing installed in $custom"
rm "$custom_unix/1.wav"
run "$setup" /S || fail "the upgrade failed"
[ ! -e "$drive/Program Files/Zembrolt" ] || fail "the upgrade made a second copy in Program Files"
[ -f "$custom_unix/1.wav" ] || fail "the upgrade did not go into $custom"
[ "$(entry HKLM InstallLocation)" = "$custom" ] || fail "after the upgrade the entry names '$(entry HKLM InstallLocation)'"
starts_in "$drive/$common_menu/Zembrolt.lnk" "$custom" || fail "the shortcut left $custom"
# An uninstaller in a copy of the game that no entry names takes that copy's
# files and leaves the install, its entry and its shortcut alone.
mkdir -p "$drive/Alte Kopie"
cp -r "$custom_unix" "$drive/Alte Kopie/"
run 'C:\Alte Kopie\Zembrolt\uninstall.exe' /S || fail "the copy's uninstaller failed"
until_gone "$drive/Alte Kopie/Zembrolt"
[ ! -e "$drive/Alte Kopie/Zembrolt" ] || fail "the copy's uninstaller left its files"
[ -f "$custom_unix/zembrolt.exe" ] || fail "the copy's uninstaller took the install's files"
[ "$(entry HKLM InstallLocation)" = "$custom" ] || fail "the copy's uninstaller took the install's entry"
[ -f "$drive/$common_menu/Zembrolt.lnk" ] || fail "the copy's uninstaller took the install's shortcut"

# While the game runs from the folder, neither the setup nor the uninstaller
# changes anything, and both say so with their exit code.
new_prefix running
run "$setup" /S || fail "the silent setup failed"
installed=$drive/Program\ Files/Zembrolt
rm "$installed/1.wav"
before=$(fingerprint "$installed")
start_game 'C:\Program Files\Zembrolt\zembrolt.exe'
status=0
"$wine" "$setup" /S >/dev/null 2>&1 || status=$?
[ $status -ne 0 ] || fail "the setup reported success while the game ran"
[ "$(fingerprint "$installed")" = "$before" ] || fail "the setup changed the folder while the game ran"
# The uninstaller, started as the entry says, hands over to a copy of itself
# outside the folder and ends at once, as every NSIS uninstaller does; the
# copy is what works, and it changes nothing. Run as that copy is (_?= names
# the folder, and takes the rest of the command line), its exit code is seen.
"$wine" 'C:\Program Files\Zembrolt\uninstall.exe' /S >/dev/null 2>&1 || true
sleep 5
[ "$(fingerprint "$installed")" = "$before" ] || fail "the uninstaller changed the folder while the game ran"
cp "$installed/uninstall.exe" "$drive/uninstall.exe"
status=0
"$wine" cmd /c 'C:\uninstall.exe /S _?=C:\Program Files\Zembrolt' >/dev/null 2>&1 || status=$?
[ $status -ne 0 ] || fail "the uninstaller reported success while the game ran"
[ "$(fingerprint "$installed")" = "$before" ] || fail "the uninstaller changed the folder while the game ran"
[ -n "$(entry HKLM InstallLocation)" ] || fail "the uninstaller took the entry while the game ran"
[ -f "$drive/$common_menu/Zembrolt.lnk" ] || fail "the uninstaller took the shortcut while the game ran"
stop_game
run "$setup" /S || fail "the setup failed once the game had ended"
[ -f "$installed/1.wav" ] || fail "the setup did not complete the folder once the game had ended"

# For the player alone: the player's own programs folder, entry and shortcut;
# the uninstaller, started as the entry says, in that mode.
new_prefix currentuser
run "$setup" /CurrentUser /S || fail "the setup for the player alone failed"
own=$user_folder/AppData/Local/Programs/Zembrolt
[ -f "$own/zembrolt.exe" ] || fail "nothing installed in %LOCALAPPDATA%\\Programs\\Zembrolt"
[ ! -e "$drive/Program Files/Zembrolt" ] || fail "the setup for the player alone installed into Program Files"
[ -f "$user_folder/$own_menu/Zembrolt.lnk" ] || fail "no shortcut in the player's own Start menu"
[ ! -e "$drive/$common_menu/Zembrolt.lnk" ] || fail "a shortcut for every user"
location=$(entry HKCU InstallLocation)
[ "$location" = "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Zembrolt" ] || fail "the player's entry names '$location'"
[ -z "$(entry HKLM InstallLocation)" ] || fail "the setup for the player alone wrote the machine's entry"
quiet=$(entry HKCU QuietUninstallString)
[ "$quiet" = "\"$location\\uninstall.exe\" /CurrentUser /S" ] || fail "the quiet uninstall string is '$quiet'"
run "$location\\uninstall.exe" /S || fail "the player's uninstaller failed"
until_gone "$own"
[ ! -e "$own" ] || fail "the player's uninstaller left its files"
[ ! -e "$user_folder/$own_menu/Zembrolt.lnk" ] || fail "the player's uninstaller left the shortcut"
[ -z "$(entry HKCU InstallLocation)" ] || fail "the player's uninstaller left the entry"

echo "the setup describes itself, upgrades in place, waits for the game and installs for every user or one"
