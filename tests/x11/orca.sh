#!/usr/bin/env bash
# Runs orca_test.py on a private Xvfb display (xvfb-run picks a free one) in a
# private D-Bus session, where the test starts openbox, the accessibility bus
# and Orca itself.
# Usage: orca.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in xvfb-run dbus-run-session openbox xdotool orca python3 unshare; do
  command -v "$tool" >/dev/null || {
    echo "$tool missing (Debian packages xvfb, dbus, openbox, xdotool, orca, python3, util-linux)" >&2
    exit 1
  }
done
# Orca refuses to start while another Orca of the same user runs anywhere on
# the machine. In a PID namespace of its own, with its own /proc, it sees no
# other: as root directly, as another user inside a user namespace of its
# own. Everything started in it ends with it, also when the test is killed
# (--kill-child). Where no namespace can be had the test still runs, and
# skips (never passes) if another Orca is there.
isolate=()
for try in "unshare --pid --fork --kill-child --mount-proc" \
  "unshare --user --map-root-user --pid --fork --kill-child --mount-proc"; do
  # shellcheck disable=SC2086
  if $try true 2>/dev/null; then
    read -r -a isolate <<<"$try"
    break
  fi
done
run=(xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- python3 "$here/orca_test.py" "$(realpath "$1")")
if [ ${#isolate[@]} -eq 0 ]; then
  echo "no PID namespace of its own (unshare refused): another Orca of this user would make the test skip" >&2
  exec "${run[@]}"
fi
# Not xvfb-run as the namespace's first process: an X server tells it that it
# is ready only when its parent's process id is above 1.
exec "${isolate[@]}" sh -c '"$@" & wait $!' sh "${run[@]}"
