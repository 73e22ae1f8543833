#!/usr/bin/env bash
# Builds the number core and its tests for 64-bit ARM and runs them under
# qemu-user: the same tests, the same expected digits as on x86-64.
# Needs g++-aarch64-linux-gnu, qemu-user and googletest (the sources).
# Usage: tests/cross/run-arm64.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$top/build-arm64}
cmake -S "$top/core" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$top/tests/cross/aarch64-linux-gnu.cmake" -DKX_GTEST_SOURCE_DIR=/usr/src/googletest
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$build" --output-on-failure
