#!/usr/bin/env bash
# The setup program under wine, in a scratch prefix, as a user and an
# administrator try it: it installs silently (/S) for the user without
# administrator rights, puts the program, its Start-menu shortcut (and no
# Uninstall shortcut) and its Apps & features entry in place; the installed
# program is checked; while a copy runs, neither the setup program nor the
# uninstaller reports success or touches a file; the uninstaller (/S) leaves
# no file and no registry key of ours behind; a second setup after one into
# a folder of the user's choosing installs there again; an older Windows is
# refused with nothing installed. Run inside xvfb-run (DISPLAY set).
# Usage: tests/cross/windows-setup.sh <setup.exe> <scratch dir> [check]
#   check: a command run with the installed program's Unix path as its
#   last argument, between install and uninstall
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
scratch=$2
shift 2
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)  # wine takes only an absolute prefix
export KX_WINEPREFIX=$scratch/prefix
export WINEPREFIX=$KX_WINEPREFIX
# The MinGW runtime must come from the installed folder, not the compiler's.
export KX_WINE_RUNTIME=0

fail() { echo "FAIL: $*" >&2; [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true; exit 1; }
snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort) >"$1"; }

# A prefix made beforehand, so that what it makes is not taken for ours,
# with the per-user programs folder that Windows has and wine makes late.
"$here/wine.sh" cmd /c exit 0
wineserver -w
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -1)
home=$WINEPREFIX/drive_c/users/$user
mkdir -p "$home/AppData/Local/Programs"
snapshot "$scratch/before"

win_setup="Z:${setup//\//\\}"
home_win="C:\\users\\$user"
default_win="$home_win\\AppData\\Local\\Programs\\Kestrix Calculations"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kestrix Calculations"
key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Kestrix Calculations'

# Runs a Windows command line as cmd runs it: NSIS reads /D= and _?= only
# unquoted, which no argument list gives. Prints nothing; returns its code.
run_line() {
  printf '@echo off\r\n%s\r\nexit /b %%ERRORLEVEL%%\r\n' "$1" >"$WINEPREFIX/drive_c/windows/temp/kx-run.bat"
  local status=0
  "$here/wine.sh" cmd /c 'C:\windows\temp\kx-run.bat' || status=$?
  rm -f "$WINEPREFIX/drive_c/windows/temp/kx-run.bat"
  return "$status"
}
unix_dir() { local d=${1#C:\\}; echo "$WINEPREFIX/drive_c/${d//\\//}"; }
entry() { sed -n "/^\[$key\]/,/^\$/p" "$WINEPREFIX/user.reg"; }
# The installed files by name, size and change time (any write changes it).
files_state() { (cd "$1" && find . -printf '%p %s %C@\n' | LC_ALL=C sort); }

# A silent install into the folder $1 (Windows path; the default when
# empty), checked: the program, the uninstaller, the shortcuts, the entry.
install() {
  local status=0
  run_line "\"$win_setup\" /S${1:+ /D=$1}" || status=$?
  wineserver -w
  [ "$status" -eq 0 ] || fail "the setup program exited with $status"
  local dir
  dir=$(unix_dir "${1:-$default_win}")
  [ -f "$dir/KestrixCalcs.exe" ] || fail "no $dir/KestrixCalcs.exe"
  [ -f "$dir/Uninstall.exe" ] || fail "no uninstaller"
  [ -f "$menu/Kestrix Calculations.lnk" ] || fail "no Start-menu shortcut \"Kestrix Calculations\""
  [ ! -e "$menu/Uninstall.lnk" ] || fail "an Uninstall shortcut in the Start menu"
  ! grep -q "Kestrix" "$WINEPREFIX/system.reg" || fail "installed for all users (HKLM)"
  local e field
  e=$(entry)
  for field in DisplayName Publisher DisplayVersion DisplayIcon UninstallString InstallLocation; do
    grep -q "^\"$field\"=\"." <<<"$e" || fail "the Apps & features entry has no $field"
  done
  for field in NoModify NoRepair; do
    grep -qx "\"$field\"=dword:00000001" <<<"$e" || fail "the Apps & features entry's $field is not the DWORD 1"
  done
  grep -q '^"EstimatedSize"=dword:000[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$' <<<"$e" &&
    ! grep -qx '"EstimatedSize"=dword:00000000' <<<"$e" || fail "the Apps & features entry has no EstimatedSize in KiB"
  ! grep -qi 'example\.' <<<"$e" || fail "a placeholder address in the Apps & features entry: $(grep -i 'example\.' <<<"$e")"
  local where=${1:-$default_win}
  grep -qxF "\"InstallLocation\"=\"${where//\\/\\\\}\"" <<<"$e" || fail "InstallLocation is not $where: $(grep InstallLocation <<<"$e")"
  grep -qF "\"UninstallString\"=\"\\\"${where//\\/\\\\}\\\\Uninstall.exe\\\"\"" <<<"$e" || fail "UninstallString is not in $where"
  echo "installed into $where: $(cd "$dir" && ls | tr '\n' ' ')"
}

# The uninstaller (/S) from the folder $1 (Windows path), then Windows
# started again: nothing of ours is left, in files or the registry. It runs
# on from a copy in the temporary folder, which it has Windows delete at the
# next start. (Wine then deletes the copy but not its empty folder, so the
# temporary folder is not compared.)
uninstall() {
  "$here/wine.sh" "$(unix_dir "$1")/Uninstall.exe" /S || fail "the uninstaller exited with $?"
  wineserver -w
  "$here/wine.sh" wineboot -r
  wineserver -w
  snapshot "$scratch/after"
  local left
  left=$(comm -13 "$scratch/before" "$scratch/after" | grep -v "^\./users/[^/]*/Temp/" || true)
  [ -z "$left" ] || fail "left behind: $left"
  ! grep -q "Kestrix" "$WINEPREFIX/user.reg" || fail "left in the registry: $(grep Kestrix "$WINEPREFIX/user.reg")"
  echo "uninstalled from $1: nothing left"
}

# The window titled exactly $1, waited for while the process $2 runs; not
# the window $3 if given.
window() {
  local found=
  for _ in $(seq 240); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${3:-none}" | head -1 || true)
    [ -n "$found" ] && break
    kill -0 "$2" 2>/dev/null || break
    sleep 0.5
  done
  echo "$found"
}
# The installed program started, its main window waited for.
start_program() {
  KX_WINE_TIMEOUT=300 "$here/wine.sh" "$(unix_dir "$default_win")/KestrixCalcs.exe" &
  pid=$!
  main=$(window "Kestrix Calculations" "$pid")
  [ -n "$main" ] || fail "no main window of the installed program"
}
# Alt+F4 on the window $1, as a user gives it: the window clicked first (its
# empty middle), since under wine and openbox a window another one has just
# left, a setup page or a system dialog, does not always take the keyboard.
close_by_keys() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool mousemove --window "$1" 300 200 click 1
  xdotool key --clearmodifiers alt+F4
}
stop_program() {
  close_by_keys "$main"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the installed program exited with $status"
}

install ""
dir=$(unix_dir "$default_win")
if [ $# -gt 0 ]; then
  "$@" "$dir/KestrixCalcs.exe" || fail "the installed program's check failed"
  wineserver -w
fi

# While a copy runs: the setup program and the uninstaller refuse with a
# non-zero code (the uninstaller's own code is the uninstall's with _?=, as
# NSIS runs it in place), and nothing is replaced or removed.
state=$(files_state "$dir")
entry_before=$(entry)
start_program
status=0
run_line "\"$win_setup\" /S" || status=$?
[ "$status" -ne 0 ] || fail "the setup program reported success while the program ran"
status=0
run_line "\"$default_win\\Uninstall.exe\" /S _?=$default_win" || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller reported success while the program ran"
# Run by hand, the setup program asks for the program to be closed; Retry
# asks again while it runs, Cancel ends the setup.
"$here/wine.sh" "$setup" &
setup_pid=$!
box=$(window "Kestrix Calculations Setup" "$setup_pid")
[ -n "$box" ] || fail "the setup program did not ask for the running program to be closed"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
box=$(window "Kestrix Calculations Setup" "$setup_pid" "$box")
[ -n "$box" ] || fail "Retry with the program running did not ask again"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Escape
status=0
wait "$setup_pid" || status=$?
[ "$status" -ne 0 ] || fail "the setup program cancelled by the user exited with 0"
echo "setup by hand with the program running: asked to close it, Retry asked again, Cancel ended it ($status)"
[ "$(files_state "$dir")" = "$state" ] || fail "files changed while the program ran: $(diff <(echo "$state") <(files_state "$dir") | head -5)"
[ "$(entry)" = "$entry_before" ] || fail "the Apps & features entry changed while the program ran"
[ -f "$menu/Kestrix Calculations.lnk" ] || fail "the shortcut went while the program ran"
stop_program
wineserver -w
echo "with the program running: setup and uninstaller refused (non-zero), nothing touched"
# Closed, a second setup replaces every file.
install ""
changed=$(files_state "$dir")
while read -r name _ time; do
  if [ -f "$dir/$name" ] && grep -qxF "$name $(grep "^$name " <<<"$state" | cut -d' ' -f2) $time" <<<"$state"; then
    fail "$name was not written again by the second setup"
  fi
done <<<"$changed"
echo "second setup: every file written again"
uninstall "$default_win"

# By hand, Enter on every page: the Finish page runs the program ("Run
# Kestrix Calculations", checked).
snapshot "$scratch/before"
"$here/wine.sh" "$setup" &
setup_pid=$!
page=$(window "Kestrix Calculations Setup" "$setup_pid")
[ -n "$page" ] || fail "no window of the setup program"
presses=0
program=
while kill -0 "$setup_pid" 2>/dev/null && [ "$presses" -lt 20 ]; do
  # The page gone: the setup program is ending.
  image=$(xwd -id "$page" -silent 2>/dev/null | md5sum) || break
  xdotool windowfocus --sync "$page" 2>/dev/null || true
  xdotool key Return
  presses=$((presses + 1))
  # The next page drawn, or the setup program gone.
  for _ in $(seq 120); do
    [ "$(xwd -id "$page" -silent 2>/dev/null | md5sum)" != "$image" ] && break
    kill -0 "$setup_pid" 2>/dev/null || break
    sleep 0.5
  done
done
wait "$setup_pid" || fail "the setup program run by hand exited with $?"
pid=$(pgrep -n -f 'KestrixCalcs\.exe' || true)
[ -n "$pid" ] || fail "the Finish page did not run the program"
main=$(window "Kestrix Calculations" "$pid")
[ -n "$main" ] || fail "the program run from the Finish page showed no main window"
echo "setup by hand: Enter on every page, the Finish page ran the program"
close_by_keys "$main"
for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
! kill -0 "$pid" 2>/dev/null || fail "the program run from the Finish page did not close on Alt+F4"
pid=
wineserver -w
uninstall "$default_win"

# A folder of the user's choosing (with a space), then a second setup
# without /D=: the same folder, none in the default one.
custom_win='C:\Custom Tools\Kestrix'
mkdir -p "$WINEPREFIX/drive_c/Custom Tools"
snapshot "$scratch/before"
install "$custom_win"
install "$custom_win"
[ ! -e "$dir" ] || fail "the second setup installed into the default folder as well"
echo "second setup: installed into $custom_win again"
uninstall "$custom_win"

# An older Windows than the program runs on: refused, nothing installed.
"$here/wine.sh" winecfg -v win7
status=0
run_line "\"$win_setup\" /S" || status=$?
wineserver -w
"$here/wine.sh" winecfg -v win10
[ "$status" -ne 0 ] || fail "the setup program installed on Windows 7"
snapshot "$scratch/after"
[ -z "$(comm -13 "$scratch/before" "$scratch/after" | grep -v "^\./users/[^/]*/Temp/")" ] || fail "the setup program wrote files on Windows 7"
echo "Windows 7: refused (exit code $status), nothing installed"
