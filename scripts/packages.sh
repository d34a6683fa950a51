#!/usr/bin/env bash
# Installs what building, running and testing Quendo needs on Debian 12.
# Both README commands call this; nothing is to be installed by hand. It
# installs exactly the packages that are missing (as root, or through sudo),
# says which, and ends with a non-zero status when apt-get fails. A machine
# that has everything makes no apt-get call at all.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libjpeg-dev libxcb1-dev
  fonts-liberation fonts-dejavu-core
  libbenchmark-dev
  socat poppler-utils
  python3-dbfread libxml2-utils
  clang-format git
  clang libclang-rt-dev
  xvfb xauth xdotool openbox x11-utils wmctrl
)

# One query for all, so a start with nothing to install stays fast. dpkg-query
# ends with status 1 when it has never heard of one of the packages (a fresh
# machine knows none of them): that is an answer, not a failure.
status="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)"
installed="$(awk '/ install ok installed$/ {print $1}' <<<"$status")"
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "packages.sh: missing packages: ${missing[*]}" >&2
    echo "packages.sh: run this as root (or install sudo) to install them" >&2
    exit 1
  fi
  as_root=(sudo)
fi

# Runs one apt-get step; on failure says which step failed and ends the script.
apt_step() {
  local rc=0
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "packages.sh: 'apt-get $*' failed with status $rc" >&2
    exit "$rc"
  fi
}

echo "Installing: ${missing[*]}"
apt_step update -qq
apt_step install -y -qq --no-install-recommends "${missing[@]}"
