#!/usr/bin/env bash
# Cross-builds the part of Qt 6 the program needs for 64-bit Windows from
# Debian's own qt6-base source (the host's Qt version, so the host's moc, rcc
# and uic serve), with MinGW-w64. Qt is not packaged for MinGW.
#
# Built once per machine into a cache outside every checkout, named by the
# source version and a hash of the options, so that every clone, `kx
# windows`, `kx test` and CI reuse it; a changed version or option set
# builds a new one. The build installs under a temporary name, renamed when
# it is complete: a half-finished build is never taken for a finished one.
#
# Needs a deb-src entry (tools/kx windows writes one), dpkg-dev,
# g++-mingw-w64-x86-64-posix, cmake, ninja-build and the host's
# qt6-base-dev-tools.
# Usage: dist/windows/build-qt.sh          builds if need be
#        dist/windows/build-qt.sh --where  prints where it is (or would be)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# KX_JOBS caps the parallel jobs, for a machine shared with other builds.
jobs=${KX_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${KX_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrix}

# The same Qt as the host's, source and binaries.
version=$(dpkg-query -W -f='${source:Version}' libqt6core6)
upstream=${version%-*}

options=(
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/x86_64-w64-mingw32.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Smaller libraries, built sooner; a calculator's windows need no more speed.
  -DFEATURE_optimize_size=ON
  # The bundled third-party code: nothing of the host's can be linked.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF -DFEATURE_system_textmarkdownreader=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
  # Only what the program and its window tests use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_process=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_movie=OFF -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_wizard=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
  -DFEATURE_undogroup=OFF -DFEATURE_undoview=OFF -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
  # Debian's source has no src/3rdparty/wintab, which tablet support needs.
  -DFEATURE_tabletevent=OFF
  # The 6.4 Windows plugin needs OpenGL; desktop OpenGL through opengl32.
  -DINPUT_opengl=desktop
  # Direct2D stays on: without it Gui leaves out the DirectWrite font
  # database that the 6.4 Windows plugin links to (qwindows.dll then fails
  # to link on QWindowsDirectWriteFontDatabase). Direct2D 1.1 goes, and with
  # it the Direct2D platform plugin, which the program never loads.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
)

# Qt's file dialog keeps its history in the user's native settings, which
# on Windows are the registry, where no path can be set. Built here, it
# keeps them in the INI format instead, whose user path the program points
# at a folder nothing can be written to: the program stores nothing. The
# edit matches nothing once made, so it is made once.
edit_source() {
  sed -i 's/QSettings settings(QSettings::UserScope, "QtProject"_L1)/QSettings settings(QSettings::IniFormat, QSettings::UserScope, "QtProject"_L1)/' \
    "$1/src/widgets/dialogs/qfiledialog.cpp"
  grep -c 'QSettings::IniFormat, QSettings::UserScope, "QtProject"_L1' "$1/src/widgets/dialogs/qfiledialog.cpp" | grep -qx 4
}

# The same DLLs from the same source and options on every machine, so that
# the setup program that carries them is the same too: every time stamp
# (the linker's in each DLL's header, rcc's in Qt's resources) is the date
# of the source's last changelog entry, as Debian's own builds take it, and
# no path of this machine (the cache lies in the user's home) is kept in
# them: Qt names its source files in its checks of pointers.
reproducible() {
  SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
  export SOURCE_DATE_EPOCH
  flags="-ffile-prefix-map=$cache=."
}

# Named by what makes it: the same for every clone wherever it lies, so
# the toolchain file counts by its content, not its path.
hash=$( (printf '%s\n' "$version" "${options[@]/#-DCMAKE_TOOLCHAIN_FILE=*/toolchain}"
         cat "$top/cmake/x86_64-w64-mingw32.cmake"; declare -f edit_source reproducible) | sha256sum | cut -c1-12)
prefix=$cache/qt6-windows-$upstream-$hash
if [ "${1:-}" = --where ]; then
  echo "$prefix"
  exit 0
fi
if [ -d "$prefix" ]; then
  echo "Qt $upstream for Windows is built already: $prefix ($(du -sh "$prefix" | cut -f1))"
  exit 0
fi

src=$cache/src/qt6-base-$upstream
if [ ! -d "$src" ]; then
  mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get source -qq "qt6-base=$version")
fi
edit_source "$src"
reproducible

partial=$prefix.partial
# A build stopped on the way (a reboot, a killed job) goes on where it
# stopped; only the install starts afresh.
work=$cache/build-$hash
rm -rf "$partial"
cmake -S "$src" -B "$work" "${options[@]}" -DCMAKE_INSTALL_PREFIX="$partial" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
# Everything the options leave is what the program and its window tests
# need: Core, Gui, Widgets with their OpenGL base, Qt Test, the Windows,
# offscreen and minimal platform plugins and the Windows style.
cmake --build "$work" --parallel "$jobs"
cmake --install "$work"
# Qt's CMake files find their prefix from where they lie: the rename is
# the whole of the move.
mv "$partial" "$prefix"
rm -rf "$work"
echo "Qt $upstream for Windows built: $prefix ($(du -sh "$prefix" | cut -f1))"
