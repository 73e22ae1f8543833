#!/usr/bin/env bash
# The setup program under wine, in a scratch prefix: installs silently (/S)
# for the user without administrator rights, puts the program, its Start-menu
# shortcut and its Apps & features entry in place; then the uninstaller
# (/S) leaves no file and no registry key of ours behind.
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

fail() { echo "FAIL: $*" >&2; exit 1; }
snapshot() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort) >"$1"; }

# A prefix made beforehand, so that what it makes is not taken for ours,
# with the per-user programs folder that Windows has and wine makes late.
"$here/wine.sh" cmd /c exit 0
wineserver -w
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public | head -1)
home=$WINEPREFIX/drive_c/users/$user
mkdir -p "$home/AppData/Local/Programs"
snapshot "$scratch/before"

"$here/wine.sh" "$setup" /S || fail "the setup program exited with $?"
wineserver -w
dir="$home/AppData/Local/Programs/Kestrix Calculations"
menu="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kestrix Calculations"
[ -f "$dir/KestrixCalcs.exe" ] || fail "no $dir/KestrixCalcs.exe"
[ -f "$dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$menu/Kestrix Calculations.lnk" ] || fail "no Start-menu shortcut \"Kestrix Calculations\""
! grep -q "Kestrix" "$WINEPREFIX/system.reg" || fail "installed for all users (HKLM)"
entry=$(sed -n '/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Kestrix Calculations\]/,/^$/p' "$WINEPREFIX/user.reg")
for field in DisplayName Publisher DisplayVersion DisplayIcon UninstallString; do
  grep -q "^\"$field\"=\"." <<<"$entry" || fail "the Apps & features entry has no $field"
done
echo "installed: $(cd "$dir" && ls | tr '\n' ' ')"

if [ $# -gt 0 ]; then
  "$@" "$dir/KestrixCalcs.exe" || fail "the installed program's check failed"
  wineserver -w
fi

"$here/wine.sh" "$dir/Uninstall.exe" /S || fail "the uninstaller exited with $?"
# It runs on from a copy in the temporary folder, which it has Windows
# delete at the next start: start Windows again. (Wine then deletes the
# copy but not its empty folder, so the temporary folder is not compared.)
wineserver -w
"$here/wine.sh" wineboot -r
wineserver -w
snapshot "$scratch/after"
left=$(comm -13 "$scratch/before" "$scratch/after" | grep -v "^\./users/[^/]*/Temp/" || true)
[ -z "$left" ] || fail "left behind: $left"
! grep -q "Kestrix" "$WINEPREFIX/user.reg" || fail "left in the registry: $(grep Kestrix "$WINEPREFIX/user.reg")"
echo "uninstalled: nothing left"
