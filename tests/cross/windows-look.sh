#!/usr/bin/env bash
# The program's windows on the Windows platform under wine, in a prefix with
# the fonts a Windows machine has, as a user at each usual scale sees them:
# GDI and Qt resolve Tahoma, System and MS Sans Serif by their own names;
# then at 96, 120, 144 and 192 dpi every window is shown and looked at
# (tests/cross/window_probe.cpp): nothing a user reads is cut off or
# squeezed, and no window that cannot be resized has a sizing border. Run
# inside xvfb-run (DISPLAY set).
# Usage: [KX_SHOTS=<folder>] tests/cross/windows-look.sh <kx_window_probe.exe> <Qt bin folder> <scratch dir>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
probe=$1
qtbin=$2
scratch=$3
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under xvfb-run" >&2; exit 2; }
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
export KX_WINEPREFIX=$scratch/prefix
export WINEPATH="Z:${qtbin//\//\\}"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$here/wine.sh" "$probe" fonts | tr -d '\r' | tee "$scratch/fonts" || fail "GDI or Qt resolves the Windows faces to others: $(tr '\n' ' ' <"$scratch/fonts")"
for dpi in 96 120 144 192; do
  "$here/wine.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  WINEPREFIX=$KX_WINEPREFIX wineserver -w
  shots=
  if [ -n "${KX_SHOTS:-}" ]; then
    mkdir -p "$KX_SHOTS/$dpi"
    shots="Z:$(cd "$KX_SHOTS/$dpi" && pwd)"
  fi
  status=0
  "$here/wine.sh" "$probe" check ${shots:+"$shots"} | tr -d '\r' >"$scratch/check-$dpi" || status=$?
  sed "s/^/$dpi dpi: /" "$scratch/check-$dpi"
  [ "$status" -eq 0 ] || fail "at $dpi dpi: $(grep -v '^note: ' "$scratch/check-$dpi" | tr '\n' ';')"
done
echo "every window at 96, 120, 144 and 192 dpi: no caption, label or list item cut off or squeezed, no sizing border on a fixed window"
