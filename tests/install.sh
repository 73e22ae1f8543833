#!/usr/bin/env bash
# cmake --install as the README gives it: into a prefix that is not /usr (the
# desktop entry then names the program by its full path, so that a desktop
# finds it without that bin folder on PATH), stripped (no .comment left,
# every symbol bound at start), and removed again through the manifest; then
# into /usr, where the entry names the program alone.
# Usage: install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/home dir/.local"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
entry="$prefix/share/applications/$app.desktop"
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=\"$prefix/bin/KestrixCalcs\"" ] || fail "entry in $prefix: $exec_line"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the installed entry is not valid"
fi
program="$prefix/bin/KestrixCalcs"
if command -v readelf >/dev/null; then
  readelf -S "$program" | grep -q '\.comment' && fail "the stripped program keeps .comment"
  readelf -S "$program" | grep -q '\.symtab' && fail "the program is not stripped"
  readelf -d "$program" | grep -Eq 'BIND_NOW|FLAGS.*NOW' || fail "the program is not linked with -z now"
fi
xargs -d '\n' rm < "$build/install_manifest.txt"
left=$(find "$work" -type f)
[ -z "$left" ] || fail "left after removing what the manifest lists: $left"
echo "installed into a prefix of its own: $exec_line, stripped, removed again"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
exec_line=$(grep '^Exec=' "$work/root/usr/share/applications/$app.desktop")
[ "$exec_line" = "Exec=KestrixCalcs" ] || fail "entry in /usr: $exec_line"
echo "installed into /usr: $exec_line"
