#!/usr/bin/env bash
# The Windows program under wine on Xvfb, with the Windows platform plugin:
# its main window "Kestrix Calculations" shows, and it exits with 0 when the
# window is closed (Alt+F4). Run by itself inside xvfb-run (DISPLAY set).
# Usage: tests/cross/windows-program.sh <KestrixCalcs.exe> [screenshot.xwd]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under xvfb-run" >&2; exit 2; }
unset QT_QPA_PLATFORM
KX_WINE_TIMEOUT=120 "$here/wine.sh" "$exe" &
pid=$!
win=
for _ in $(seq 120); do
  win=$(xdotool search --name '^Kestrix Calculations$' 2>/dev/null | head -1 || true)
  [ -n "$win" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 1
done
[ -n "$win" ] || { kill "$pid" 2>/dev/null || true; echo "FAIL: no window \"Kestrix Calculations\"" >&2; exit 1; }
echo "main window shown: $win"
sleep 2
if [ $# -gt 1 ] && command -v xwd >/dev/null; then xwd -root -silent -out "$2"; fi
xdotool windowfocus --sync "$win" key --clearmodifiers alt+F4
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status" >&2; exit 1; }
echo "closed, exit code 0"
