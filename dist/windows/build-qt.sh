#!/usr/bin/env bash
# Cross-builds the part of Qt 6 the program needs for 64-bit Windows from
# Debian's own qt6-base source (the host's Qt version, so the host's moc, rcc
# and uic serve), with MinGW-w64, into <build>/qt. Qt is not packaged for
# MinGW. Built once and reused while the source version and options are
# unchanged. Needs a deb-src entry (tools/kx windows writes one), dpkg-dev,
# g++-mingw-w64-x86-64-posix, cmake, ninja-build and the host's
# qt6-base-dev-tools.
# Usage: dist/windows/build-qt.sh [build dir]   (default build-windows/)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$top/build-windows}
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$build"
build=$(cd "$build" && pwd)

# The same Qt as the host's, source and binaries.
version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
upstream=${version%-*}
src=$build/qt6-base-$upstream
prefix=$build/qt

options=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/x86_64-w64-mingw32.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # The bundled third-party code: nothing of the host's can be linked.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF -DFEATURE_system_textmarkdownreader=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  # Only what the program and its window tests use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  # Debian's source has no src/3rdparty/wintab, which tablet support needs.
  -DFEATURE_tabletevent=OFF
  # The 6.4 Windows plugin needs OpenGL; desktop OpenGL through opengl32.
  -DINPUT_opengl=desktop
  # Direct2D stays on: without it Gui leaves out the DirectWrite font
  # database that the 6.4 Windows plugin links to (qwindows.dll then fails
  # to link on QWindowsDirectWriteFontDatabase).
  -DFEATURE_direct2d=ON
  -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
)

stamp=$prefix/.kestrix-build
want=$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
  echo "Qt $upstream for Windows is built already: $prefix"
  exit 0
fi

if [ ! -d "$src" ]; then
  (cd "$build" && apt-get source -qq "qt6-base=$version")
fi

rm -rf "$prefix"
cmake -S "$src" -B "$build/qt-build" "${options[@]}"
# With the options above, everything is what the program and its window
# tests need: Core, Gui, Widgets with their OpenGL base, Qt Test, the
# Windows, Direct2D, offscreen and minimal platform plugins and the Windows
# style.
cmake --build "$build/qt-build" --parallel "$jobs"
cmake --install "$build/qt-build"
echo "$want" > "$stamp"
