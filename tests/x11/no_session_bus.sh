#!/usr/bin/env bash
# Without a session bus (a bare X session, a kiosk) the program starts none:
# libdbus would otherwise start dbus-launch and a dbus-daemon for it, which
# keep running after the program has ended and leave files in the home and
# runtime folders and a socket in /tmp. The program runs once (smoke.sh:
# shown, closed, exit code 0) in a process and mount namespace of its own,
# with a private /tmp, home and runtime folder; after it has ended, nothing
# of it may be running or left there.
# Usage: no_session_bus.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=$(realpath "$1")
skipped=77
if [ -z "${KX_NOBUS_INNER:-}" ]; then
  # Without dbus-launch libdbus starts nothing anyway, and the check would
  # prove nothing.
  [ -x /usr/bin/dbus-launch ] || { echo "SKIP: /usr/bin/dbus-launch missing (Debian package dbus-x11)"; exit "$skipped"; }
  command -v unshare >/dev/null || { echo "unshare missing (Debian package util-linux)" >&2; exit 1; }
  as_user=()
  [ "$(id -u)" -eq 0 ] || as_user=(--user --map-root-user)
  # The tree and the program may lie under /tmp (a clone made there): the
  # real /tmp stays reachable in this folder once a private one covers it.
  keep=$(mktemp -d /var/tmp/kx-nobus.XXXXXX)
  status=0
  unshare "${as_user[@]}" --pid --fork --mount-proc env KX_NOBUS_INNER=1 KX_NOBUS_KEEP="$keep" \
    bash "$0" "$program" || status=$?
  rmdir "$keep"
  exit "$status"
fi

# Out of a working folder the private /tmp would hide.
cd /
mount --bind /tmp "$KX_NOBUS_KEEP"
mount -t tmpfs tmpfs /tmp
below_tmp() { case $1 in /tmp/*) echo "$KX_NOBUS_KEEP/${1#/tmp/}" ;; *) echo "$1" ;; esac; }
here=$(below_tmp "$here")
program=$(below_tmp "$program")
mkdir -p /tmp/home /tmp/run
chmod 700 /tmp/run
export HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run
unset DBUS_SESSION_BUS_ADDRESS
bash "$here/../smoke.sh" "$program"

# What runs in this namespace besides this script and its listing (the X
# server may take a moment to end after xvfb-run); then every file under the
# private /tmp but the X server's socket folder and the two folders made
# above.
others() {
  local lister=$BASHPID
  ps -eo pid=,ppid=,comm= | awk -v self=$$ -v lister="$lister" '$1 != self && $1 != lister && $2 != lister'
}
for _ in $(seq 1 50); do
  [ -z "$(others)" ] && break
  sleep 0.1
done
left=$(others)
files=$(find /tmp -mindepth 1 ! -path /tmp/home ! -path /tmp/run ! -path /tmp/.X11-unix ! -path '/tmp/.X11-unix/*' \
  ! -path '/tmp/.X*-lock')
status=0
[ -z "$left" ] || { echo "FAIL: still running after the program ended:"; echo "$left"; status=1; }
[ -z "$files" ] || { echo "FAIL: left behind:"; echo "$files"; status=1; }
[ "$status" -ne 0 ] || echo "nothing left running or written"
exit "$status"
