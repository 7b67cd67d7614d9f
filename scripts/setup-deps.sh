#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Installs the Debian packages that bowshot needs, by what they are needed for:
#   --run      building and running the program (scripts/run.sh)
#   --package  the above, and making and checking the .deb (scripts/package.sh)
#   --test     the above, and the test suite (with the core compiled to WebAssembly and run
#              under Node, and the web page with its subset fonts in headless Chromium, and its
#              lesson in Firefox ESR and in WebKitGTK through WebKitWebDriver), the format
#              check and the benchmarks
# Without an argument: everything (--test). Does nothing, and needs no root, when the packages
# are present; else installs them as root or through sudo, and says so when neither is there.
set -euo pipefail

run=(
    build-essential cmake ninja-build ccache pkgconf
    qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev gettext qt6-translations-l10n
    po4a
    fonts-urw-base35 fonts-liberation2 fonts-noto-core fonts-noto-cjk fontconfig
)
package=(dpkg-dev debhelper lintian)
test=(
    clang-format
    libgtest-dev
    libbenchmark-dev
    xvfb xauth x11-apps x11-utils xdotool xclip openbox
    dbus dbus-x11 at-spi2-core python3-pyatspi
    desktop-file-utils appstream i18nspector
    emscripten nodejs
    chromium python3-fonttools python3-brotli python3-markdown
    firefox-esr webkit2gtk-driver
)

case "${1:---test}" in
--run) packages=("${run[@]}") ;;
--package) packages=("${run[@]}" "${package[@]}") ;;
--test) packages=("${run[@]}" "${package[@]}" "${test[@]}") ;;
*)
    echo "usage: $0 [--run|--package|--test]" >&2
    exit 2
    ;;
esac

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
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}), or run this as root or with sudo." >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
