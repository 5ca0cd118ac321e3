#!/usr/bin/env bash
# Installs the Debian packages the build needs, but only those that are missing.
# Usage: tools/ensure-packages.sh [extra-package ...]
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-documentation-tools libqt6sql6-sqlite
    qt6-svg-dev libqt6svg6 qt6-translations-l10n breeze-icon-theme
    libgl-dev libpugixml-dev libzip-dev libssl-dev libacl1-dev
    libxlsxwriter-dev libreadstat-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
