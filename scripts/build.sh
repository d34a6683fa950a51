#!/usr/bin/env bash
# Configures and builds Quendo into build/ (shared by the run and test commands).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
launcher=()
# A compiler cache, where one is installed, makes rebuilds after a change cheap.
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
