#!/usr/bin/env bash
# Remakes the PNG sizes of the program's icon from its SVG drawing. The PNGs are
# kept in the repository so that building needs nothing beyond Qt: the window
# icon is compiled in from them, and the desktop's icon theme gets them beside
# the SVG; Windows gets them in one .ico. Needs rsvg-convert (Debian package
# librsvg2-bin) and python3.
#   bash dist/icons/render.sh
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
svg="$here/org.kestrix.KestrixCalcs.svg"
# The sizes the build installs, as the top-level CMakeLists.txt lists them.
sizes=$(sed -n 's/^set(KX_ICON_SIZES \([0-9 ]*\))$/\1/p' "$here/../../CMakeLists.txt")
[ -n "$sizes" ] || { echo "render.sh: no KX_ICON_SIZES in CMakeLists.txt" >&2; exit 1; }
for size in $sizes; do
  mkdir -p "$here/${size}x${size}"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$here/${size}x${size}/org.kestrix.KestrixCalcs.png"
done
# The Windows icon (program file, shortcuts, Apps & features): the same PNGs
# in one .ico, stored as PNG entries, which Windows reads since Vista.
python3 - "$here" $sizes <<'PY'
import struct, sys
here = sys.argv[1]
sizes = [int(s) for s in sys.argv[2:]]
images = [open(f"{here}/{s}x{s}/org.kestrix.KestrixCalcs.png", "rb").read() for s in sizes]
out = struct.pack("<HHH", 0, 1, len(images))
offset = 6 + 16 * len(images)
for size, data in zip(sizes, images):
    # 256 is written as 0; 32 bits per pixel, one plane.
    out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
open(f"{here}/org.kestrix.KestrixCalcs.ico", "wb").write(out + b"".join(images))
PY
