#!/usr/bin/env bash
# The checked runs that CI makes after the normal suite (scripts/test.sh):
#   1. the whole test suite built with AddressSanitizer and
#      UndefinedBehaviorSanitizer (scripts/sanitize.sh, build-asan/), among it
#      the write-failure tests that cut every writer at every byte of its head;
#   2. each fuzz target of the readers over its corpus for a fixed short time
#      (scripts/fuzz.sh, build-fuzz/).
# Like scripts/test.sh it fails when a run leaves a file in the checkout.
# Usage: scripts/checks.sh [fuzz seconds per corpus]   (default 30)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh"

checkout_state() { git -C "$top" status --porcelain=v1 --untracked-files=all; }
before="$(checkout_state)"
rc=0
"$top/scripts/sanitize.sh" || rc=$?
"$top/scripts/fuzz.sh" "${1:-30}" || rc=$?
after="$(checkout_state)"
if [ "$before" != "$after" ]; then
  echo "The checked runs changed the checkout:"
  diff <(echo "$before") <(echo "$after") | sed -n 's/^> /  /p'
  rc=1
fi
exit "$rc"
