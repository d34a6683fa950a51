#!/usr/bin/env bash
# Installs what building, running and testing Quendo needs on Debian 12.
# Both README commands call this; nothing is to be installed by hand.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev
  libjpeg-dev
  fonts-liberation
  libbenchmark-dev
  socat poppler-utils
  python3-dbfread libxml2-utils
  clang-format git
  clang libclang-rt-dev
  xvfb xauth xdotool
)

# One query for all (a start with nothing to install stays fast).
installed="$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null | awk '/install ok installed$/ {print $1}')"
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qx "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
