#!/usr/bin/env bash
# Runs orca_test.py on a private Xvfb display (xvfb-run picks a free one) in a
# private D-Bus session, where the test starts openbox, the accessibility bus
# and Orca itself.
# Usage: orca.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in xvfb-run dbus-run-session openbox xdotool orca python3; do
  command -v "$tool" >/dev/null || {
    echo "$tool missing (Debian packages xvfb, dbus, openbox, xdotool, orca, python3)" >&2
    exit 1
  }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- python3 "$here/orca_test.py" "$(realpath "$1")"
