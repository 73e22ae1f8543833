#!/usr/bin/env bash
# Builds the number core and its tests for 64-bit Windows with MinGW-w64 and
# runs them under wine: the same tests, the same expected digits as on Linux.
# Needs g++-mingw-w64-x86-64-posix, wine64, wine and googletest (the sources).
# Usage: tests/cross/run-windows.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec "$top/tests/cross/run-core.sh" "$top/cmake/x86_64-w64-mingw32.cmake" "${1:-$top/build-mingw}"
