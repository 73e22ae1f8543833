#!/usr/bin/env bash
# The Debian package as a user's machine gets it: built by CPack from the build
# tree, judged by lintian (no errors), unpacked into a temporary root, its files
# where the desktop looks for them, and the unpacked program started in a real
# X window: it shows its main window with the icon and the window class its
# desktop entry names, and closing that window ends it with exit code 0.
# Usage: package.sh CPACK BUILD_DIR APP_ID
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" = --window ]; then
  # Run by the smoke test while the unpacked program's window shows:
  # package.sh --window WMCLASS WINDOW
  wmclass=$2 window=$3
  fail() { echo "FAIL: $*" >&2; exit 1; }
  if command -v xprop >/dev/null; then
    # WM_CLASS(STRING) = "instance", "class": task bars group by the class.
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    [ "$class" = "$wmclass" ] || fail "window class '$class', desktop entry's StartupWMClass '$wmclass'"
    icon=$(xprop -id "$window" _NET_WM_ICON)
    grep -q '^_NET_WM_ICON(CARDINAL) = ' <<<"$icon" || fail "the window carries no icon"
    echo "window class $class and icon as the desktop entry expects"
  else
    echo "xprop missing (Debian package x11-utils): window class and icon not checked"
  fi
  exit 0
fi

cpack=$1 build=$(realpath "$2") id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

# Dependencies read from the binary, not written by hand.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "no dependency on $lib"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
  # What the build itself controls: stripped of .comment, linked with -z now.
  info=$(lintian --tag-display-limit 0 -I "$deb" 2>/dev/null |
         grep -E 'binary-has-unneeded-section|hardening-no-bindnow' || true)
  [ -z "$info" ] || fail "lintian: $info"
  echo "lintian: no errors"
else
  echo "lintian missing (Debian package lintian): not run"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
for file in \
    usr/bin/KestrixCalcs \
    "usr/share/applications/$id.desktop" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" \
    "usr/share/icons/hicolor/16x16/apps/$id.png" \
    "usr/share/icons/hicolor/48x48/apps/$id.png" \
    "usr/share/icons/hicolor/256x256/apps/$id.png" \
    "usr/share/metainfo/$id.metainfo.xml" \
    usr/share/man/man1/KestrixCalcs.1.gz \
    usr/share/doc/kestrix-calculations/copyright; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
[ -x "$root/usr/bin/KestrixCalcs" ] || fail "/usr/bin/KestrixCalcs is not executable"

desktop=$root/usr/share/applications/$id.desktop
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = KestrixCalcs ] || fail "desktop entry runs '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "desktop entry shows icon '$(entry Icon)'"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
if command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null; then
  bash "$top/dist/validate.sh" "$desktop" "$metainfo" || fail "the installed desktop entry or metainfo does not validate"
fi
echo "files in place"

bash "$top/tests/smoke.sh" "$root/usr/bin/KestrixCalcs" bash "$0" --window "$(entry StartupWMClass)"
