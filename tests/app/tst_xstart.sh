#!/usr/bin/env bash
# The program on a real X display (Xvfb): started in an empty data folder it
# shows its main window titled "Testanwender", ends by "&Ende" (Alt+E) with exit
# code 0 and leaves a settings file of 7820 bytes.
# Usage: tst_xstart.sh <path of the quendo program>
set -euo pipefail
quendo="$1"
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/packages.sh installs it)"; exit 1; }
done
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$data"

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u
  QT_QPA_PLATFORM=xcb "$0" & pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "^Testanwender$" | head -1)
  if [ -z "$win" ]; then echo "no main window titled Testanwender"; kill $pid; exit 2; fi
  xdotool getwindowgeometry "$win"
  xdotool windowfocus --sync "$win"
  xdotool key alt+e
  for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "still running after &Ende"; kill $pid; exit 3; fi
  wait $pid
' "$quendo"

size=$(stat -c %s Quenstd.kfg 2>/dev/null || echo 0)
[ "$size" -eq 7820 ] || { echo "Quenstd.kfg has $size bytes, expected 7820"; exit 4; }
head -c 20 Quenstd.kfg | grep -q '^Quendo_cnfdat_V06.01$' || { echo "Quenstd.kfg does not start with its identifier"; exit 5; }
echo "ok"
