#!/usr/bin/env bash
# Builds the Debian package and checks it with lintian (no errors, no warnings).
# The build runs on a copy of the tree in a scratch folder, since
# dpkg-buildpackage writes beside the tree it builds; the packages are copied to
# the folder given (build-deb by default).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")
scripts/install-deps.sh --package

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(dpkg-parsechangelog -S Version)
tree=$work/zembrolt-${version%-*}
mkdir "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The files of the checkout as they stand, edits included, without build folders.
  git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf - 2>/dev/null \
    | tar -xf - -C "$tree"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tree"
fi

export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
(cd "$tree" && dpkg-buildpackage -us -uc -b)
lintian --fail-on error,warning --display-info "$work"/*.changes

mkdir -p "$out"
cp "$work"/*.deb "$out"/
ls "$out"/*.deb
