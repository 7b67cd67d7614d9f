#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing bowshot need.
# Does nothing when they are all present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libbenchmark-dev
    xvfb xauth x11-apps xdotool xclip
    dbus at-spi2-core python3-pyatspi
    desktop-file-utils appstream
    fonts-urw-base35 fonts-liberation2 fontconfig
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
