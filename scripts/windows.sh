#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine and tests it under
# Wine. Installs what is missing (the MinGW-w64 cross compiler, Wine, NSIS), adds
# a deb-src entry for the machine's own archive when there is none, cross-builds
# Qt base from Debian's source package once into a cache folder outside the
# clone, builds the game and its tests, runs the tests under Wine and leaves the
# installer and the portable zip in build-windows/dist.
#
#   scripts/windows.sh          everything above
#   scripts/windows.sh --qt     only the cached Qt (fetch and build it if missing)
#   scripts/windows.sh --build  the installer and the zip, no tests
#
# ZEMBROLT_WINDOWS_CACHE chooses the cache folder (default ~/.cache/zembrolt-windows);
# ZEMBROLT_JOBS the parallel jobs (default: the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
mode=${1:-all}
jobs=${ZEMBROLT_JOBS:-$(nproc)}
cache=${ZEMBROLT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zembrolt-windows}
triple=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64-x86_64.cmake

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
version_of() { dpkg-query -W -f='${Version}' "$1"; }
stamp() { printf '[windows %(%H:%M:%S)T] %s\n' -1 "$*"; }

install_tools() {
  # Wine's X11 driver draws and takes input through these X libraries, which
  # it only recommends.
  local packages=(g++-mingw-w64-x86-64-posix wine wine64 nsis zip dpkg-dev
                  libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libgl1)
  local missing=() p
  for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  stamp "installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The source entry mirrors the machine's own binary entries (same archives,
# suites, components and keys), so the source fetched is the one the installed
# qt6-base-dev was built from.
add_source_entry() {
  # grep reads the whole list: an early exit would fail apt-cache under pipefail.
  apt-cache showsrc qt6-base 2>/dev/null | grep '^Package: qt6-base' >/dev/null && return 0
  local entry=/etc/apt/sources.list.d/zembrolt-deb-src.sources
  stamp "adding $entry"
  {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$f" != "$entry" ] || continue
      # Every stanza of type deb, once more as deb-src.
      awk 'BEGIN { RS = ""; ORS = "\n\n" }
           /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
             sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      # One-line entries, in the deb822 form.
      awk '$1 == "deb" {
             opts = ""; i = 2
             if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
             printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
             for (j = i + 2; j <= NF; j++) printf " %s", $j
             printf "\n"
             if (match(opts, /signed-by=[^] ]*/)) printf "Signed-By: %s\n", substr(opts, RSTART + 10, RLENGTH - 10)
             printf "\n" }' "$f"
    done
  } | "${as_root[@]}" tee "$entry.new" >/dev/null
  "${as_root[@]}" mv "$entry.new" "$entry"
  "${as_root[@]}" apt-get update -qq
}

# Qt base cross-built with the options the game needs; the folder's name holds
# every version that goes into it, so a new Qt, compiler or recipe builds anew.
qt_recipe=3
qt_prefix() { echo "$cache/qtbase-${qt_version}-mingw-${mingw_version}-r${qt_recipe}"; }

# A complete Qt is only read, and never changes, so it is taken without a
# lock. Building one is done by one run at a time: that run holds the lock of
# that Qt alone, another run building the same Qt waits for it and then finds
# it complete, and the lock goes as soon as the build is done.
build_qt() {
  local prefix
  prefix=$(qt_prefix)
  if [ -f "$prefix/.complete" ]; then
    stamp "Qt from the cache: $prefix"
    return 0
  fi
  mkdir -p "$cache"
  exec 8>"$prefix.lock"
  flock 8
  if [ -f "$prefix/.complete" ]; then
    stamp "Qt from the cache, built meanwhile: $prefix"
    exec 8>&-
    return 0
  fi
  add_source_entry
  local work="$prefix.work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  stamp "fetching qt6-base $qt_version"
  # apt checks the files against the archive's signed index; dpkg-source has no
  # key of its own to check the maintainer's signature with.
  (cd "$work" && apt-get source -qq --download-only "qt6-base=$qt_version" 2>&1 | grep -v -e sandbox -e '^gpgv' || true)
  (cd "$work" && dpkg-source -x ./*.dsc src >dpkg-source.log 2>&1) || { tail "$work/dpkg-source.log"; return 1; }
  stamp "configuring Qt ($jobs jobs)"
  local started=$SECONDS
  # The same DLLs from the same source wherever they are built: the link's
  # time is the source package's own date, and no path of this machine is
  # written into them.
  local source_date
  source_date=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
  SOURCE_DATE_EPOCH=$source_date cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/src=qtbase -ffile-prefix-map=$work/build=qtbase" \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work/src=qtbase -ffile-prefix-map=$work/build=qtbase" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log"; return 1; }
  stamp "building Qt"
  SOURCE_DATE_EPOCH=$source_date cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; return 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -40 "$work/install.log"; return 1; }
  # What a shipped game must carry about the Qt it holds: its licences, the
  # licences of what Qt bundles (Debian's copyright file lists them), and where
  # its source is.
  mkdir -p "$prefix/licenses/qtbase"
  cp -r "$work/src/LICENSES/." "$prefix/licenses/qtbase/"
  cp "$work/src/debian/copyright" "$prefix/licenses/qtbase/debian-copyright.txt"
  cat >"$prefix/licenses/qtbase/SOURCE.txt" <<EOT
Qt base $qt_version, built for 64-bit Windows from Debian's source package
qt6-base, version $qt_version (with Debian's patches), with MinGW-w64 GCC
$mingw_version. Get the source with: apt-get source qt6-base=$qt_version
(Debian 12, https://deb.debian.org/debian/pool/main/q/qt6-base/).
It is used under the GNU Lesser General Public License version 3 (LGPL-3.0-only.txt).
EOT
  stamp "Qt built in $((SECONDS - started)) s"
  touch "$prefix/.complete"
  exec 8>&-
  rm -rf "$work"
}

build=$root/build-windows
dist=$build/dist
version=$(sed -n 's/^project(zembrolt VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
# The same game from the same source, wherever and whenever it is built: every
# time the linker and strip write, and every file's time in the installer and
# the zip, is the day of the release.
release_date=$(sed -n 's/^set(ZEMBROLT_RELEASE_DATE \([0-9-]*\))/\1/p' "$root/CMakeLists.txt")
SOURCE_DATE_EPOCH=$(date -u -d "$release_date" +%s)
export SOURCE_DATE_EPOCH

# build_game FOLDER [ON|OFF]: the game, and its tests unless OFF, in FOLDER.
build_game() {
  local folder=$1 tests=${2:-ON} started=$SECONDS
  stamp "building the game in ${folder#"$root"/} (tests $tests, $jobs jobs)"
  mkdir -p "$folder"
  cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$(qt_prefix)" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DZEMBROLT_DRAWN_PICTURES="$root/build-test/drawn" -DZEMBROLT_TESTS="$tests" >"$folder/configure.log" 2>&1 ||
    { tail -30 "$folder/configure.log"; return 1; }
  cmake --build "$folder" -j "$jobs" >"$folder/build.log" 2>&1 || { grep -B2 -A12 -m3 'error\|FAILED' "$folder/build.log"; return 1; }
  stamp "game built in $((SECONDS - started)) s"
}

# The Linux game: it draws the pictures that the Windows game ships as they
# are, and the real-window test trades chicken files with it. The same build
# folder as scripts/test.sh's, so that one is reused when it is there.
build_linux_game() {
  stamp "building the Linux game and its pictures"
  cmake -S "$root" -B "$root/build-test" -G Ninja -DZEMBROLT_TESTS=ON >/dev/null
  cmake --build "$root/build-test" -j "$jobs" --target zembrolt gamedata >/dev/null
}

# A second build of the same source in another folder, packaged the same way,
# gives the same installer, zip and files byte for byte.
test_reproducible() {
  local again=$build/again
  build_game "$again" OFF
  package_game "$again"
  local file differ=0
  for file in "zembrolt-$version-setup.exe" "zembrolt-$version-windows.zip"; do
    cmp -s "$dist/$file" "$again/dist/$file" || { echo "FAIL: the second build's $file differs"; differ=1; }
  done
  while read -r file; do
    cmp -s "$build/stage/Zembrolt/$file" "$again/stage/Zembrolt/$file" ||
      { echo "FAIL: the second build's $file differs"; differ=1; }
  done < <(cd "$build/stage/Zembrolt" && find . -type f | sort)
  [ $differ -eq 0 ] || return 1
  echo "a second build in another folder made the same installer, zip and files"
}

test_game() {
  local started=$SECONDS
  # The prefix is made once before the tests, which then share it.
  export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -d "$WINEPREFIX" ] || /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
  stamp "running the tests under Wine"
  # Wine finds no sound device on a machine without one; with ALSA's null
  # device it has one, and the cue tests play through a device as on a Windows
  # machine with speakers.
  mkdir -p "$build/winehome"
  printf 'pcm.!default { type plug slave.pcm "null" }\n' >"$build/winehome/.asoundrc"
  (cd "$build" && HOME=$build/winehome ctest --output-on-failure -j "$jobs")
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  unset WINEPREFIX
  stamp "the installer and the uninstaller under Wine and Xvfb"
  bash "$root/tests/win/setup.sh" "$dist/zembrolt-$version-setup.exe" "$build/tests/describe.exe" "$version"
  stamp "the installed game under Wine and Xvfb"
  bash "$root/tests/win/installed.sh" "$dist/zembrolt-$version-setup.exe" "$root/build-test/zembrolt" \
    "$build/artefacts"
  stamp "the game in German under Wine"
  bash "$root/tests/wine_languages.sh" "$build/stage/Zembrolt" "$root/build-test/zembrolt" \
    "$dist/zembrolt-$version-setup.exe"
  stamp "another run while this one tests"
  # A run that finds its Qt complete goes on at once, whatever another run is doing.
  timeout 120 bash "$root/scripts/windows.sh" --qt >/dev/null ||
    { echo "FAIL: another run waited for the cached Qt"; return 1; }
  stamp "a second build"
  test_reproducible
  stamp "tests under Wine took $((SECONDS - started)) s"
}

# package_game FOLDER: the game folder staged from the build in FOLDER, then
# the installer and the zip made from it in FOLDER/dist; both lists of the
# installer come from the staged folder itself.
package_game() {
  local folder=$1 stage lists out
  stage=$folder/stage/Zembrolt
  lists=$folder/stage
  out=$folder/dist
  rm -rf "$folder/stage" "$out"
  mkdir -p "$out"
  cmake --install "$folder" --prefix "$stage" >/dev/null
  # The compiler's runtime and Qt come with their symbols; a player needs none.
  find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec ${triple}-strip --strip-unneeded {} +
  find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (
    cd "$stage"
    find . -type d | sort | sed 's|^\./\?||' | while read -r subfolder; do
      printf 'SetOutPath "$INSTDIR%s"\n' "${subfolder:+\\${subfolder//\//\\}}"
      find "./$subfolder" -maxdepth 1 -type f | sort | while read -r file; do
        printf 'File "%s"\n' "$stage/${file#./}"
      done
    done >"$lists/files.nsh"
    find . -type f | sort -r | sed 's|^\./||; s|/|\\|g; s|^\(.*\)$|Delete "$INSTDIR\\\1"|' >"$lists/unfiles.nsh"
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^\(.*\)$|RMDir "$INSTDIR\\\1"|' \
      >>"$lists/unfiles.nsh"
  )
  makensis -V2 -INPUTCHARSET UTF8 -DSETTINGS="$folder/installer.nsh" -DSTAGE="$stage" \
    -DFILES="$lists/files.nsh" -DUNFILES="$lists/unfiles.nsh" -DOUTFILE="$out/zembrolt-$version-setup.exe" \
    "$root/packaging/win/zembrolt.nsi"
  # In one order whatever order the folder lists its files in.
  (cd "$folder/stage" && find Zembrolt | LC_ALL=C sort | zip -q -X -D -@ "$out/zembrolt-$version-windows.zip")
  stamp "made $(cd "$out" && ls)"
}

# The Linux build's own packages first (its Qt's host tools build the Windows
# Qt; the real-window test plays the Linux game too).
"$root/scripts/install-deps.sh"
install_tools
qt_version=$(version_of qt6-base-dev)
mingw_version=$(version_of g++-mingw-w64-x86-64-posix)
build_qt
[ "$mode" = --qt ] && exit 0
build_linux_game
build_game "$build"
package_game "$build"
[ "$mode" = --build ] && exit 0
test_game
