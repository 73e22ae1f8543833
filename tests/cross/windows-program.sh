#!/usr/bin/env bash
# The Windows program under wine on Xvfb, with the Windows platform plugin, as
# a user tries it: its main window "Kestrix Calculations" shows; Conversions ->
# Linear opens from the keyboard; a value typed there gives the same digits as
# on Linux (read back through the clipboard); closing both windows ends the
# program with 0. Then the user's decimal symbol is changed to "," as the
# regional settings do, and the program started again reads and writes
# values with it. (Wine keeps a process's first reading of the symbol, so a
# change while the program runs cannot be followed under wine.) The first
# start also opens and cancels each file dialog: the program stores nothing,
# so the user's registry holds no key of Qt's file dialog and none of the
# program's own after it ends. Run inside xvfb-run (DISPLAY set); starts
# openbox when it is there, so that the windows have their frames as on a
# desktop.
# Needs xdotool and xclip; xwd and ImageMagick's convert for screenshots.
# Usage: KX_SET_DECIMAL=<kx_set_decimal.exe> [KX_SHOTS=<folder>]
#          tests/cross/windows-program.sh <KestrixCalcs.exe>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exe=$1
shots=${KX_SHOTS:-}
set_decimal=${KX_SET_DECIMAL:?the path of kx_set_decimal.exe}
window_class=$(dirname "$set_decimal")/kx_window_class.exe
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run under xvfb-run" >&2; exit 2; }
unset QT_QPA_PLATFORM

# The input and its result as the Linux program shows them (Meter to
# Millimeter, rounded to 15 significant digits).
input=0.0003937007874015748
expected=0.393700787401575

fail() { echo "FAIL: $*" >&2; [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true; exit 1; }
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null || true' EXIT
  sleep 1
fi
window() {  # the window titled exactly $1, waited for
  local found=
  for _ in $(seq 120); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 1
  done
  [ -n "$found" ] || fail "no window \"$1\""
  echo "$found"
}
shoot() {  # window id, file name without extension
  [ -n "$shots" ] && command -v xwd >/dev/null && command -v convert >/dev/null || return 0
  sleep 1
  xwd -id "$1" -frame -silent | convert xwd:- "$shots/$2.png"
}

# The user's registry keys under Software, one per line.
software_keys() { { "$here/wine.sh" reg query 'HKCU\Software' 2>/dev/null || true; } | tr -d '\r' | { grep -i '^HKEY' || true; } | LC_ALL=C sort; }
# Every key under the user's Software, as wine stores them, one per line
# (read once wineserver has written them out).
all_software_keys() {
  WINEPREFIX=${KX_WINEPREFIX:-$(cd "$(dirname "$exe")" && pwd)/wineprefix} wineserver -w 2>/dev/null || true
  sed -n 's/^\[\(Software\\\\[^]]*\)\].*/\1/p' "${KX_WINEPREFIX:-$(cd "$(dirname "$exe")" && pwd)/wineprefix}/user.reg" | LC_ALL=C sort
}
# Keys that are Windows' own: Explorer's, where the system file dialog
# keeps its recent files and folders (ComDlg32) and reads its view
# (Advanced), and wine's own settings.
windows_own='^Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer(\\\\|$)|^Software\\\\Wine\\\\'

# Each file dialog opened from the keyboard and cancelled with Escape.
try_file_dialogs() {
  local keys title dialog
  for keys in "ctrl+o Open" "ctrl+s Save As"; do
    title=${keys#* }
    # Under wine and openbox the keyboard goes to no window once a system
    # dialog has closed: the user clicks the main window (its empty middle)
    # before the next key.
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool mousemove --window "$1" 300 200 click 1
    xdotool key --clearmodifiers "${keys%% *}"
    dialog=$(window "$title")
    # The system's dialog, which Windows users know, not Qt's own.
    local class
    class=$("$here/wine.sh" "$window_class" "$title" | tr -d '\r' || true)
    [ "$class" = "#32770" ] || fail "the $title dialog is not the system's (window class \"$class\")"
    echo "$title dialog shown, the system's: $dialog"
    sleep 1
    xdotool key Escape
    for _ in $(seq 30); do
      xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
      sleep 1
    done
    ! xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || fail "Escape did not close the $title dialog"
  done
  # Under wine and openbox the keyboard goes to no window once the system's
  # dialog closes (the X focus is not handed back to its owner, which Windows
  # itself activates): the user clicks the main window again.
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  xdotool mousemove --window "$1" 300 200 click 1
}

# One start: the main window, Conversions -> Linear, $1 typed and $2
# expected in the result, both windows closed, exit code 0. $3: "report" to
# try the failure report as well; $4: the name of the screenshots' set, if
# any.
try_program() {
  KX_WINE_TIMEOUT=180 "$here/wine.sh" "$exe" &
  pid=$!
  local main linear result report status=0
  main=$(window "Kestrix Calculations")
  echo "main window shown: $main"
  [ -z "${4:-}" ] || shoot "$main" "$4-SDIMAIN"
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 1
  [ "${3:-}" != report ] || try_file_dialogs "$main"
  xdotool key --clearmodifiers alt+c
  sleep 1
  xdotool key l
  linear=$(window "Linear Conversions")
  echo "Conversions -> Linear shown: $linear"
  sleep 1
  # Tab to the From group, Tab to the input; the result box follows it.
  xdotool key Tab Tab
  xdotool type --delay 60 "$1"
  sleep 1
  xdotool key Tab ctrl+a ctrl+c
  sleep 1
  result=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$result" = "$2" ] || fail "$1 Meter gave \"$result\" Millimeter, not \"$2\""
  echo "$1 Meter in Millimeter: $result"
  [ -z "${4:-}" ] || shoot "$linear" "$4-LinConvert"
  if [ "${3:-}" = report ]; then
    # A text that is no number: the failure report, captioned by the program
    # file's name as on Linux; Enter closes it.
    xdotool key shift+Tab
    xdotool type "x"
    report=$(window "Kestrixcalcs")
    echo "failure report shown: \"Kestrixcalcs\""
    xdotool windowactivate --sync "$report" 2>/dev/null || true
    xdotool key Return
    sleep 1
    ! xdotool search --onlyvisible --name '^Kestrixcalcs$' >/dev/null 2>&1 || fail "Enter did not close the failure report"
    xdotool windowactivate --sync "$linear" 2>/dev/null || true
  fi
  xdotool key --clearmodifiers alt+F4
  sleep 1
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit code $status"
  echo "closed, exit code 0"
}

# The same digits as on Linux; nothing stored in the registry.
keys_before=$(software_keys)
all_before=$(all_software_keys)
grep -q 'Software\\Wine' <<<"$keys_before" || fail "reg query read no keys: the registry checks would prove nothing"
try_program "$input" "$expected" report windows
wineserver -w 2>/dev/null || true
! "$here/wine.sh" reg query 'HKCU\Software\QtProject' >/dev/null 2>&1 || fail "Qt's file dialog wrote HKCU\Software\QtProject"
keys_after=$(software_keys)
[ "$keys_after" = "$keys_before" ] || fail "new registry keys: $(comm -13 <(echo "$keys_before") <(echo "$keys_after") | tr '\n' ' ')"
# Deeper down: no new key but Windows' own. The system dialog's list of
# recent files belongs to Windows, not to the program.
all_after=$(all_software_keys)
new_keys=$(comm -13 <(echo "$all_before") <(echo "$all_after"))
ours=$(grep -Ev "$windows_own" <<<"$new_keys" || true)
[ -z "$ours" ] || fail "new registry keys: $(tr '\n' ' ' <<<"$ours")"
echo "registry: no key under HKCU\Software\QtProject, no new key under HKCU\Software; Windows' own: $(grep -Ec "$windows_own" <<<"$new_keys" || true) keys"
# The decimal symbol the user sets in Windows, for reading and writing alike.
"$here/wine.sh" "$set_decimal" , || fail "setting the decimal symbol failed"
try_program "${input/./,}" "${expected/./,}"
"$here/wine.sh" "$set_decimal" . || fail "setting the decimal symbol back failed"
