#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program: no tests, no
# benchmarks) and starts Quendo in a data folder. Needs a graphical display.
# Usage: scripts/run.sh [data-folder]   (default: daten/ in the checkout)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh"
"$top/scripts/build.sh" quendo
data="${1:-$top/daten}"
mkdir -p "$data"
cd "$data"
exec "$top/build/quendo"
