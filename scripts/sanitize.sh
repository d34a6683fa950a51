#!/usr/bin/env bash
# Builds the program and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (-O1; -g1 keeps the file and line of
# every frame of a finding and compiles about a fifth faster than -g) and runs the
# suite offscreen. A test stops at its first finding; leaks are checked in the tests of
# the window-free layers (see tests/CMakeLists.txt). No benchmarks.
# Usage: scripts/sanitize.sh [ctest arguments...]   (e.g. -R data/)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build-asan"
if [ ! -f "$build/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DQUENDO_SANITIZE=ON "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"
