#!/usr/bin/env bash
# Builds the fuzz targets of the readers (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each over its corpus in
# tests/fuzz/corpus/<corpus>/ for a fixed time. Inputs the run finds go to a
# temporary folder, never into the checkout; a crash input is kept in
# build-fuzz/crashes/ (copy it into the corpus when the reader is fixed).
# Usage: scripts/fuzz.sh [seconds per corpus]   (default 20)
# QUENDO_FUZZ_JOBS sets how many targets run at once (default: one per core).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
jobs="${QUENDO_FUZZ_JOBS:-$(nproc)}"
build="$top/build-fuzz"

. "$top/scripts/fuzz-common.sh"
fuzz_build "$build" address,undefined

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/crashes"

# An input counts as hung after 60 s: on a loaded machine a single input can
# stall for seconds in the sanitizer's allocator without any fault of the reader.
run_one() {
  local corpus="$1" target="$2" maxlen="$3"
  mkdir -p "$work/$corpus"
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$maxlen" \
    -timeout=60 -rss_limit_mb=4096 -artifact_prefix="$build/crashes/$corpus-" \
    "$work/$corpus" "$top/tests/fuzz/corpus/$corpus" >"$work/$corpus.log" 2>&1; then
    echo "fuzz $corpus: $(grep -E '^#[0-9]+' "$work/$corpus.log" | tail -1 | awk '{print $1, "runs,", "cov", $4}')"
  else
    echo "fuzz $corpus: FAILED"
    tail -40 "$work/$corpus.log"
    return 1
  fi
}
export -f run_one
export work build top seconds

# One target per job; each runs alone in its process.
echo "$fuzz_runs" | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _
