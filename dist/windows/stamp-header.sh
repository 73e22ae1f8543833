#!/bin/sh
# makensis's !packhdr hook: FILE is the setup program's own executable
# header (NSIS's stub), before the installer's data are added. Its PE time
# stamp is the time Debian built that stub; it becomes SOURCE_DATE_EPOCH,
# the commit's, like the program's. The PE header starts where the 32-bit
# number at byte 60 says, with "PE\0\0", and its time stamp is 8 bytes in,
# little-endian.
# Usage: stamp-header.sh FILE
set -eu
file=$1
at=$(od -An -tu4 -j60 -N4 "$file" | tr -d ' ')
[ "$(od -An -c -j"$at" -N4 "$file" | tr -d ' ')" = 'PE\0\0' ] || { echo "$file: no PE header" >&2; exit 1; }
t=${SOURCE_DATE_EPOCH:?SOURCE_DATE_EPOCH is not set}
byte() { printf '\\%03o' $(((t >> $1) & 255)); }
# shellcheck disable=SC2059 # the format is the four bytes, made above
printf "$(byte 0)$(byte 8)$(byte 16)$(byte 24)" |
  dd of="$file" bs=1 seek=$((at + 8)) conv=notrunc status=none
