#!/usr/bin/env bash
# Remakes the PNG sizes of the program's icon from its SVG drawing. The PNGs are
# kept in the repository so that building needs nothing beyond Qt: the window
# icon is compiled in from them, and the desktop's icon theme gets them beside
# the SVG. Needs rsvg-convert (Debian package librsvg2-bin).
#   bash dist/icons/render.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
svg="$here/org.kestrix.KestrixCalcs.svg"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$here/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$here/${size}x${size}/org.kestrix.KestrixCalcs.png"
done
