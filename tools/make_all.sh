#!/bin/sh
# Remakes everything in data/ that is generated: pictures, icons and sounds.
# Needs python3 and rsvg-convert (Debian package librsvg2-bin).
set -e
here=$(dirname "$0")
data="$here/../data"
python3 "$here/make_art.py" "$data"
mkdir -p "$data/icons"
for size in 48 128 256; do
    rsvg-convert -w $size -h $size "$data/icon.svg" -o "$data/icons/zembrolt-$size.png"
done
python3 "$here/make_sounds.py" "$data"
