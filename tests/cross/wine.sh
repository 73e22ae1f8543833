#!/usr/bin/env bash
# Runs a Windows program under 64-bit wine in a private prefix, without any
# dialog and with a time limit, so that a first start cannot hang a test run.
# The prefix is KX_WINEPREFIX (default: wineprefix/ beside the program); the
# MinGW runtime DLLs are found through WINEPATH unless KX_WINE_RUNTIME=0.
# Usage: tests/cross/wine.sh program.exe [arguments]
set -euo pipefail
exe=$1
export WINEPREFIX=${KX_WINEPREFIX:-$(cd "$(dirname "$exe")" && pwd)/wineprefix}
export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko install prompts, no crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
# KX_WINE_RUNTIME=0: only the DLLs beside the program (an installed one).
if [ "${KX_WINE_RUNTIME:-1}" != 0 ]; then
  runtime="Z:/usr/lib/gcc/x86_64-w64-mingw32/12-posix;Z:/usr/x86_64-w64-mingw32/lib"
  export WINEPATH="$runtime${WINEPATH:+;$WINEPATH}"
fi
limit=${KX_WINE_TIMEOUT:-600}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  timeout 300 "$wine" wineboot -i >/dev/null 2>&1 || { echo "wine: making the prefix $WINEPREFIX failed or took over 300 s" >&2; exit 1; }
  # The Windows the program is built for: a new prefix claims Windows 7,
  # which the setup program refuses.
  timeout 60 "$wine" winecfg -v win10 >/dev/null 2>&1 || { echo "wine: setting Windows 10 in $WINEPREFIX failed" >&2; exit 1; }
  # The fonts a Windows machine has, by the names the windows ask for:
  # wine's own Tahoma and its bitmap System and MS Sans Serif faces. A new
  # prefix has none in C:\windows\Fonts, and every name then falls back on
  # one substitute.
  for font in tahoma.ttf tahomabd.ttf vgasys.fon sserife.fon sseriff.fon; do
    [ -f "/usr/share/wine/fonts/$font" ] || { echo "wine: no /usr/share/wine/fonts/$font (fonts-wine)" >&2; exit 1; }
    cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
  done
  # Errors in programs go to the console, not to a dialog.
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
  timeout 60 wineserver -w || true
fi
status=0
timeout -k 10 "$limit" "$wine" "$@" || status=$?
[ "$status" -eq 124 ] && echo "wine: $exe did not end within $limit s" >&2
exit "$status"
