#!/usr/bin/env bash
# scripts/packages.sh on machines of three kinds, played by stand-in dpkg-query,
# apt-get, sudo and id programs on PATH that record how they were called:
#   fresh     dpkg knows none of the packages (it ends with status 1),
#   half      some installed, one known but not installed, the rest unknown,
#   complete  every package installed: no apt-get call at all,
# as root and as a user with sudo, and with apt-get failing at either step.
# Usage: tst_packages.sh [anything]   (CTest passes the program's path; unused)
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The packages the script asks for, read from its own list.
mapfile -t all < <(sed -n '/^PACKAGES=(/,/^)/p' "$script" | sed '1d;$d' | tr ' ' '\n' | sed '/^$/d')
[ "${#all[@]}" -gt 10 ] || { echo "could not read the package list of $script"; exit 1; }

stubs="$work/bin"
mkdir -p "$stubs"
# dpkg-query -W -f=FORMAT PKG...: a line for every package dpkg knows, an error
# and status 1 for every one it does not (as the real one does).
cat >"$stubs/dpkg-query" <<'EOF'
#!/usr/bin/env bash
echo "dpkg-query $*" >>"$STUB_LOG"
shift 2
rc=0
for p in "$@"; do
  if grep -qxF "$p" "$STUB_STATE/installed" 2>/dev/null; then
    echo "$p install ok installed"
  elif grep -qxF "$p" "$STUB_STATE/known" 2>/dev/null; then
    echo "$p unknown ok not-installed"
  else
    echo "dpkg-query: no packages found matching $p" >&2
    rc=1
  fi
done
exit $rc
EOF
cat >"$stubs/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $* [root=${STUB_ROOT:-0} frontend=${DEBIAN_FRONTEND:-}]" >>"$STUB_LOG"
case " $* " in
  *" update "*) [ -z "${STUB_FAIL_UPDATE:-}" ] || { echo "E: stand-in update fails" >&2; exit 100; } ;;
  *" install "*) [ -z "${STUB_FAIL_INSTALL:-}" ] || { echo "E: stand-in install fails" >&2; exit 100; } ;;
esac
exit 0
EOF
cat >"$stubs/sudo" <<'EOF'
#!/usr/bin/env bash
echo "sudo $*" >>"$STUB_LOG"
STUB_ROOT=1 exec "$@"
EOF
cat >"$stubs/id" <<'EOF'
#!/usr/bin/env bash
[ "$1" = "-u" ] && { echo "$STUB_UID"; exit 0; }
exec /usr/bin/id "$@"
EOF
chmod +x "$stubs"/*

failures=0
fail() { echo "FAIL $case: $*"; failures=$((failures + 1)); }

# run CASE UID INSTALLED KNOWN [VAR=VALUE...]: runs the script on that machine
# (a VAR=VALUE given here wins over the stand-ins' own, PATH too);
# sets out (its output), rc (its status) and log (the stand-ins' calls).
run() {
  case="$1" uid="$2" installed="$3" known="$4"
  shift 4
  local state="$work/$case"
  mkdir -p "$state"
  printf '%s\n' $installed >"$state/installed"
  printf '%s\n' $known >"$state/known"
  : >"$state/log"
  rc=0
  out="$(env PATH="$stubs:$PATH" STUB_LOG="$state/log" STUB_STATE="$state" STUB_UID="$uid" \
    STUB_ROOT="$([ "$uid" -eq 0 ] && echo 1 || echo 0)" "$@" bash "$script" 2>&1)" || rc=$?
  log="$(cat "$state/log")"
}
# The packages named on the install line of the log, one a line, sorted.
installed_by_log() { sed -n 's/^apt-get install .*--no-install-recommends \(.*\) \[.*/\1/p' <<<"$log" | tr ' ' '\n' | sort; }
sorted() { printf '%s\n' "$@" | sort; }

# A fresh machine, as root: every package installed, update first.
run fresh 0 "" ""
[ "$rc" -eq 0 ] || fail "exit $rc: $out"
[ "$(installed_by_log)" = "$(sorted "${all[@]}")" ] || fail "did not install every package: $(installed_by_log | tr '\n' ' ')"
[ "$(grep -c '^apt-get' <<<"$log")" -eq 2 ] || fail "expected update and install: $log"
head -n 2 <<<"$log" | tail -n 1 | grep -q '^apt-get update' || fail "apt-get update does not come first: $log"
grep -q 'root=1 frontend=noninteractive' <<<"$(grep '^apt-get install' <<<"$log")" || fail "install not as root or not noninteractive: $log"
grep -q "^Installing: ${all[0]} " <<<"$out" || fail "does not say what it installs: $out"

# Half set up, as a user with sudo: exactly the missing ones, through sudo.
half_installed="${all[*]:0:5}"
run half 1000 "$half_installed" "${all[5]}"
[ "$rc" -eq 0 ] || fail "exit $rc: $out"
[ "$(installed_by_log)" = "$(sorted "${all[@]:5}")" ] || fail "installed other packages than the missing: $(installed_by_log | tr '\n' ' ')"
[ "$(grep -c '^sudo ' <<<"$log")" -eq 2 ] || fail "apt-get not run through sudo: $log"
grep -q 'root=1 frontend=noninteractive' <<<"$(grep '^apt-get install' <<<"$log")" || fail "install not as root or not noninteractive: $log"

# Complete: one dpkg-query call, nothing else, nothing said.
run complete 1000 "${all[*]}" ""
[ "$rc" -eq 0 ] || fail "exit $rc: $out"
[ "$(wc -l <<<"$log")" -eq 1 ] && grep -q '^dpkg-query -W' <<<"$log" || fail "more than the one query: $log"
[ -z "$out" ] || fail "says something: $out"

# apt-get failing at either step: non-zero, and the failed step named.
for step in UPDATE INSTALL; do
  run "fail-$step" 0 "" "" "STUB_FAIL_$step=1"
  [ "$rc" -ne 0 ] || fail "exit 0 although apt-get failed"
  lower="$(tr '[:upper:]' '[:lower:]' <<<"$step")"
  grep -q "apt-get $lower.* failed with status 100" <<<"$out" || fail "does not say what failed: $out"
done
# After a failed update nothing is installed.
run fail-update-stop 0 "" "" STUB_FAIL_UPDATE=1
! grep -q '^apt-get install' <<<"$log" || fail "installs after a failed update: $log"

# A user without sudo: non-zero, told to run it as root, no apt-get call. The
# PATH holds the stand-ins and the few programs the script runs, but no sudo.
nosudo="$work/nosudo-bin"
mkdir -p "$nosudo"
for tool in bash env awk grep; do ln -s "$(command -v "$tool")" "$nosudo/$tool"; done
for tool in dpkg-query apt-get id; do ln -s "$stubs/$tool" "$nosudo/$tool"; done
run nosudo 1000 "" "" PATH="$nosudo"
[ "$rc" -ne 0 ] || fail "exit 0 without root or sudo"
grep -q "as root" <<<"$out" || fail "does not say to run it as root: $out"
! grep -q '^apt-get' <<<"$log" || fail "ran apt-get without root: $log"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "ok"
