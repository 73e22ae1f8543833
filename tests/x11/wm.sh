#!/usr/bin/env bash
# Runs a window manager test (wm_test.py unless another is named) on a private
# Xvfb display (xvfb-run picks a free one), where the test starts openbox
# itself.
# Usage: wm.sh DRIVER [SCRIPT]   (SCRIPT: a test file here, wm_test.py by default)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in xvfb-run openbox xdotool python3; do
  command -v "$tool" >/dev/null || { echo "$tool missing (Debian packages xvfb, openbox, xdotool, python3)" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$here/${2:-wm_test.py}" "$(realpath "$1")"
