#!/usr/bin/env bash
# Tries the README's two commands on a fresh minimal Debian 12 system, the way a
# club's new computer or a new CI machine starts: a tree made by debootstrap
# (variant minbase, from the mirror of this machine's own apt sources), entered
# with chroot, with a clone of this checkout's HEAD in it. In that tree:
#   1. scripts/run.sh without a display: installs, builds, and ends only because
#      there is no display;
#   2. xvfb-run -a scripts/run.sh: the main window comes up (a screenshot of the
#      virtual screen is kept as fresh-main-window.png beside the tree);
#   3. scripts/test.sh: installs what the tests need, builds and passes.
# Each step's time is printed at the end. Not part of .ci/run: it downloads
# every package each time (about a gigabyte) and builds everything from scratch.
# Usage (as root): scripts/fresh-check.sh [--keep] [work-folder]
#   work-folder  where the tree is made (default /var/tmp/quendo-fresh); it must
#                not exist yet. --keep leaves the tree there afterwards.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

keep=0
if [ "${1:-}" = "--keep" ]; then
  keep=1
  shift
fi
work="${1:-/var/tmp/quendo-fresh}"
[ "$(id -u)" -eq 0 ] || { echo "fresh-check.sh: run it as root (debootstrap, mount and chroot need it)" >&2; exit 1; }
[ ! -e "$work" ] || { echo "fresh-check.sh: $work exists already; name a new folder" >&2; exit 1; }
command -v debootstrap >/dev/null 2>&1 ||
  { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null; }

# The mirror this machine installs Debian's packages from (deb822 or one-line sources).
mirror="$(sed -n 's/^URIs:[[:space:]]*\([^[:space:]]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
  grep -v -- '-security' | head -n 1 || true)"
[ -n "$mirror" ] || mirror="$(sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\)[[:space:]]\+bookworm[[:space:]].*/\2/p' \
  /etc/apt/sources.list 2>/dev/null | head -n 1 || true)"
[ -n "$mirror" ] || mirror="http://deb.debian.org/debian"

root="$work/root"
log="$work/log"
mkdir -p "$work"
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  # Never remove the tree while anything is still mounted inside it: /dev is a bind mount.
  if [ "$keep" -eq 0 ] && ! findmnt -rn -o TARGET | grep -q "^$root/"; then
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

steps=()
# step NAME COMMAND...: runs a step, logs its output, notes its time and status.
step() {
  local name="$1" start rc=0
  shift
  echo "== $name"
  start=$(date +%s)
  "$@" >>"$log/$name.log" 2>&1 || rc=$?
  steps+=("$(printf '%-28s %4d s  exit %d' "$name" $(($(date +%s) - start)) "$rc")")
  return "$rc"
}
mkdir -p "$log"

# What a new machine's user has: a login shell's PATH and a home, nothing else.
in_tree() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/quendo && $1"
}

step debootstrap debootstrap --variant=minbase bookworm "$root" "$mirror"
for m in /proc /sys /dev /dev/pts /dev/shm; do
  mkdir -p "$root$m"
  mount --bind "$m" "$root$m"
  mounted+=("$root$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$top" "$root/root/quendo"
git -C "$root/root/quendo" checkout -q "$(git -C "$top" rev-parse HEAD)"
echo "tree $root, mirror $mirror, revision $(git -C "$top" rev-parse --short HEAD)"

failed=0
# 1. Without a display the program is built and ends because it finds none.
if step run-without-display in_tree 'scripts/run.sh'; then
  echo "run.sh without a display ended with 0"
  failed=1
fi
if [ ! -x "$root/root/quendo/build/quendo" ]; then
  echo "run.sh did not build the program"
  failed=1
elif ! grep -qi 'display' "$log/run-without-display.log"; then
  echo "run.sh ended for another reason than the missing display:"
  tail -n 20 "$log/run-without-display.log"
  failed=1
fi

# 2. On a virtual display the main window ("Testanwender" until a user name is
# set) comes up; the screen is kept as a picture, then the program ends by &Ende.
# shellcheck disable=SC2016
if ! step run-on-xvfb in_tree 'xvfb-run -a -s "-screen 0 1280x1024x24 -fbdir /tmp" bash -c "
    scripts/run.sh & pid=\$!
    win=\$(timeout 120 xdotool search --sync --onlyvisible --name \"^Testanwender\$\" | head -n 1)
    [ -n \"\$win\" ] || { echo no main window; kill \$pid; exit 2; }
    sleep 2
    cp /tmp/Xvfb_screen0 /root/screen.xwd
    xdotool windowfocus --sync \$win key alt+e
    wait \$pid"'; then
  echo "the main window did not come up on Xvfb:"
  tail -n 20 "$log/run-on-xvfb.log"
  failed=1
fi
if [ -f "$root/root/screen.xwd" ] && command -v convert >/dev/null 2>&1; then
  convert "xwd:$root/root/screen.xwd" "$work/fresh-main-window.png" && echo "screen: $work/fresh-main-window.png"
fi

# 3. The test command.
if ! step test-command in_tree 'scripts/test.sh'; then
  echo "the test command failed:"
  tail -n 40 "$log/test-command.log"
  failed=1
fi
grep -E 'tests passed|tests failed' "$log/test-command.log" || true

echo
echo "Step                         time     result   (logs in $log)"
printf '%s\n' "${steps[@]}"
[ "$failed" -eq 0 ] && echo "fresh check passed" || echo "fresh check FAILED"
exit "$failed"
