#!/usr/bin/env bash
# The real program in a real X window: it shows a window titled
# "Kestrix Calculations", and a close request from the window's close button
# (WM_DELETE_WINDOW) ends it with exit code 0.
# Usage: smoke.sh PROGRAM [CHECK...]
# CHECK, when given, is a command run with the window's id appended while the
# window shows; the test fails when it fails.
set -euo pipefail
program=$(realpath "$1")
shift
if [ -z "${KX_SMOKE_INNER:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run missing (Debian package xvfb)" >&2; exit 1; }
  exec env KX_SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$program" "$@"
fi

command -v python3 >/dev/null || { echo "python3 missing (Debian package python3)" >&2; exit 1; }
xwindow=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/x11/xwindow.py

title="Kestrix Calculations"
# This is an X server alone: not the preference for X11 under Wayland.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=""
for _ in $(seq 1 200); do
  window=$(python3 "$xwindow" find "$title")
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended before showing its window" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no visible window titled \"$title\"" >&2; exit 1; }
echo "window $window titled \"$title\" is visible"
if [ $# -gt 0 ]; then
  "$@" "$window" || { echo "FAIL: $*" >&2; exit 1; }
fi

# There is no window manager under Xvfb: send the close button's request
# ourselves, as a window manager would.
python3 "$xwindow" close "$window"

for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program is still running after its window was closed" >&2
  exit 1
fi
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status" >&2; exit 1; }
echo "closed; exit code 0"
