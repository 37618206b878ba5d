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
  local packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 nsis zip unzip dpkg-dev
                  fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick)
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
  apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base' && return 0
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
qt_recipe=1
qt_version=$(version_of qt6-base-dev 2>/dev/null || true)
mingw_version=$(version_of g++-mingw-w64-x86-64-posix 2>/dev/null || true)
qt_prefix() { echo "$cache/qtbase-${qt_version}-mingw-${mingw_version}-r${qt_recipe}"; }

build_qt() {
  local prefix
  prefix=$(qt_prefix)
  if [ -f "$prefix/.complete" ]; then
    stamp "Qt from the cache: $prefix"
    return 0
  fi
  add_source_entry
  local work="$cache/work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  stamp "fetching qt6-base $qt_version"
  (cd "$work" && apt-get source -qq --download-only "qt6-base=$qt_version" 2>&1 | grep -v sandbox || true)
  (cd "$work" && dpkg-source -x ./*.dsc src >/dev/null)
  stamp "configuring Qt ($jobs jobs)"
  local started=$SECONDS
  cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log"; return 1; }
  stamp "building Qt"
  cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; return 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -40 "$work/install.log"; return 1; }
  stamp "Qt built in $((SECONDS - started)) s"
  touch "$prefix/.complete"
  rm -rf "$work"
}

install_tools
build_qt
[ "$mode" = --qt ] && exit 0
