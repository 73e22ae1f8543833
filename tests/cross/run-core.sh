#!/usr/bin/env bash
# Builds the number core and its tests with a cross toolchain file and runs
# them through the toolchain's emulator (CMAKE_CROSSCOMPILING_EMULATOR), with
# GoogleTest built from Debian's googletest sources.
# Usage: tests/cross/run-core.sh <toolchain file> <build dir>
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cmake -S "$top/core" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$1" -DKX_GTEST_SOURCE_DIR=/usr/src/googletest
cmake --build "$2" -j"$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$2" --output-on-failure
