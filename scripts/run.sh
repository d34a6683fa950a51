#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quendo in a data folder.
# Usage: scripts/run.sh [data-folder]   (default: daten/ in the checkout)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh"
"$top/scripts/build.sh"
data="${1:-$top/daten}"
mkdir -p "$data"
cd "$data"
exec "$top/build/quendo"
