#!/usr/bin/env bash
# Builds the number core and its tests for 64-bit ARM and runs them under
# qemu-user: the same tests, the same expected digits as on x86-64.
# Needs g++-aarch64-linux-gnu, qemu-user and googletest (the sources).
# Usage: tests/cross/run-arm64.sh [build dir]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exec "$top/tests/cross/run-core.sh" "$top/tests/cross/aarch64-linux-gnu.cmake" "${1:-$top/build-arm64}"
