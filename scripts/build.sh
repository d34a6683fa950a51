#!/usr/bin/env bash
# Configures (only when build/ has no build files yet) and builds Quendo into
# build/. Usage: scripts/build.sh [target...]   (no target: everything, tests
# and benchmarks included). Ninja re-runs CMake by itself when a CMakeLists.txt
# changes or a folder gains or loses a source file.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
if [ ! -f "$top/build/build.ninja" ]; then
  launcher=()
  # A compiler cache, where one is installed, makes rebuilds after a change cheap.
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$top/build" --parallel "$(nproc)" "${targets[@]}"
