#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. It also fails
# when a tracked C++ file is not formatted as .clang-format says, and when the
# test run leaves a file in the checkout that git does not ignore (tests work in
# their own temporary folders).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/packages.sh"
cd "$top"

failed=0
unformatted=$(git ls-files -z -- '*.cpp' '*.h' |
  xargs -0 clang-format --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
  echo "Not formatted (clang-format -i <file>):"
  printf '  %s\n' $unformatted
  failed=1
fi

"$top/scripts/build.sh"

# What git reports before the run (a developer may have work in progress).
checkout_state() { git -C "$top" status --porcelain=v1 --untracked-files=all; }
before="$(checkout_state)"
rc=0
(cd "$top/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)") || rc=$?
after="$(checkout_state)"
if [ "$before" != "$after" ]; then
  echo "The test run changed the checkout (a test wrote outside its TestFolder):"
  diff <(echo "$before") <(echo "$after") | sed -n 's/^> /  /p'
  failed=1
fi
[ "$rc" -ne 0 ] && exit "$rc"
exit "$failed"
