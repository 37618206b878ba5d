#!/usr/bin/env bash
# Builds the Debian package (lintian must pass it), unpacks it into a scratch
# root and starts the game from there: it finds its data in the package's
# /usr/share/games/zembrolt from /usr/games. Skipped when the packaging tools are absent.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in dpkg-buildpackage dpkg-deb dh lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
. "$here/xvfb.sh"

start_game_session

"$here/../scripts/package.sh" "$scratch/debs" >"$scratch/package.log" 2>&1 || {
  tail -n 40 "$scratch/package.log" >&2
  fail "the package did not build or lintian found fault with it"
}
deb=$(ls "$scratch"/debs/zembrolt_"$(dpkg-parsechangelog -l "$here/../debian/changelog" -S Version)"_*.deb)

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/games/zembrolt ./usr/share/games/zembrolt/readme.htm ./usr/share/games/zembrolt/1.wav ./usr/share/games/zembrolt/title@2x.png \
            ./usr/share/applications/org.example.Zembrolt.desktop ./usr/share/metainfo/org.example.Zembrolt.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.example.Zembrolt.svg ./usr/share/man/man6/zembrolt.6.gz \
            ./usr/share/doc/zembrolt/copyright; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation2 xdg-utils libasound2 libqt6widgets6; do
  grep -q "\b$package\b" <<<"$depends" || fail "the package does not depend on $package"
done
! grep -q sdl <<<"$depends" || fail "the package still depends on SDL"
# The desktop's sound server hears the cues through its ALSA plugin.
grep -q 'pipewire-alsa | libasound2-plugins' <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "the package does not recommend the sound servers' ALSA plugins"
# The pictures are drawn when the package is built: the game needs no SVG library.
! grep -q "svg" <<<"$depends" || fail "the package depends on an SVG library: $depends"
! grep -q '^\./usr/share/games/zembrolt/.*\.svg$' <<<"$contents" || fail "the package carries the pictures as SVG"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
sounded=$scratch/sounded.raw
ZEMBROLT_AUDIO=$sounded "$root/usr/games/zembrolt" &
game=$!
main=$(wait_window "Zembrolt! - Version 2.15" 15) || fail "the packaged game did not start"
[ "$(loud_samples "$sounded")" -gt 100 ] || fail "the packaged game played no sound: its data was not found"
keys_to "$main" ctrl+q
answer "Exit the game?" Return
wait "$game" || fail "the packaged game ended with an error"
game=
echo "the package builds, passes lintian and its game starts from the unpacked tree"
