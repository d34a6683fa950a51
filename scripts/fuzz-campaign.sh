#!/usr/bin/env bash
# A long fuzz campaign over every corpus, beyond the short runs of CI.
#
# The campaign's targets are built without AddressSanitizer (libFuzzer with
# UndefinedBehaviorSanitizer, build-fuzz-campaign/): the file readers' targets
# then run about twice as fast. Every corpus gets rounds of at most ten minutes,
# taken in turn by one lane per core, so each corpus advances even when the
# campaign is stopped early. Afterwards every input the campaign kept is run once
# by the checked targets of scripts/fuzz.sh (build-fuzz/, AddressSanitizer and
# UndefinedBehaviorSanitizer), so a memory fault that the faster build cannot
# see still shows. Kept inputs, crash inputs and logs stay in the work folder;
# the summary gives the executions per corpus (a target with two corpora adds both).
#
# Usage: scripts/fuzz-campaign.sh <minutes per corpus> [work folder]
#        (default work folder: build-fuzz-campaign/work; QUENDO_FUZZ_JOBS sets
#        the lanes, default one per core)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:?minutes per corpus}"
work="$(realpath -m "${2:-$top/build-fuzz-campaign/work}")"
lanes="${QUENDO_FUZZ_JOBS:-$(nproc)}"
. "$top/scripts/fuzz-common.sh"

fuzz_build "$top/build-fuzz-campaign" undefined
fuzz_build "$top/build-fuzz" address,undefined
mkdir -p "$work/corpus" "$work/logs" "$work/crashes"

# corpus target maxlen seconds round
rounds=$(((minutes + 9) / 10))
queue="$(for ((r = 0; r < rounds; r++)); do
  left=$((minutes * 60 - r * 600))
  echo "$fuzz_runs" | while read -r corpus target maxlen; do
    echo "$corpus $target $maxlen $((left < 600 ? left : 600)) $r"
  done
done)"

round() {
  local corpus="$1" target="$2" maxlen="$3" seconds="$4" r="$5"
  mkdir -p "$work/corpus/$corpus"
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$top/build-fuzz-campaign/tests/fuzz/fuzz_$target" -seed="$((r * 7919 + ${#corpus}))" \
    -max_total_time="$seconds" -max_len="$maxlen" -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$work/crashes/$corpus-$r-" "$work/corpus/$corpus" \
    "$top/tests/fuzz/corpus/$corpus" >"$work/logs/$corpus-$r.log" 2>&1; then
    echo "campaign $corpus round $r: $(grep -E '^Done' "$work/logs/$corpus-$r.log")"
  else
    echo "campaign $corpus round $r: FAILED (see $work/logs/$corpus-$r.log)"
  fi
}
export -f round
export top work
echo "$queue" | xargs -P "$lanes" -L 1 bash -c 'round "$@"' _ | tee -a "$work/rounds.txt"

# Every kept input once more under both sanitizers.
rc=0
while read -r corpus target maxlen; do
  [ -d "$work/corpus/$corpus" ] || continue
  if ASAN_OPTIONS=detect_leaks=1 "$top/build-fuzz/tests/fuzz/fuzz_$target" -runs=0 \
    -max_len="$maxlen" -timeout=60 "$work/corpus/$corpus" >"$work/logs/$corpus-replay.log" 2>&1; then
    echo "replay $corpus: $(find "$work/corpus/$corpus" -type f | wc -l) inputs clean"
  else
    echo "replay $corpus: FAILED (see $work/logs/$corpus-replay.log)"
    rc=1
  fi
done <<<"$fuzz_runs"
grep -q FAILED "$work/rounds.txt" && rc=1

# Executions of every round (this campaign and earlier ones in the same folder).
for log in "$work"/logs/*.log; do
  case "$log" in *-replay.log) continue ;; esac
  name="$(basename "$log" .log)"
  echo "${name%-*} $(grep -E '^Done [0-9]+ runs' "$log" | awk '{print $2}')"
done | awk '$2 != "" { runs[$1] += $2 } END { for (c in runs) printf "%-20s %12d runs\n", c, runs[c] }' | sort
exit "$rc"
