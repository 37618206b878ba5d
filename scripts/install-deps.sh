#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any are
# missing. With --package, also the tools that build and check its Debian package.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libasound2-dev xdg-utils
          fonts-liberation2 xvfb xauth xdotool x11-utils xclip imagemagick desktop-file-utils appstream
          weston xwayland libx11-dev libxdamage-dev clang-format dbus-daemon at-spi2-core python3-pyatspi
          qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei)
# The package recommends Qt's Wayland platform: the tests run with it installed,
# as the game starts for the players who have it.
packages+=(qt6-wayland)
# One test plays the cues to a PipeWire of its own. pipewire-alsa cannot go
# beside PulseAudio: on a machine that runs PulseAudio that test is skipped.
if ! dpkg-query -W -f='${Status}' pulseaudio 2>/dev/null | grep -q "install ok installed"; then
  packages+=(pipewire pipewire-alsa pipewire-pulse wireplumber pulseaudio-utils)
fi
if [ "${1:-}" = "--package" ]; then
  packages+=(build-essential dpkg-dev debhelper fakeroot lintian)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
