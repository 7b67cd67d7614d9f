#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Renders the icon data/io.github.bowshot.svg to the PNG sizes that the program compiles in and
# that are installed in the hicolor theme (data/icons/SIZE/io.github.bowshot.png). Run it after
# changing the SVG and commit the PNGs; the build itself does not need rsvg-convert.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
    exit 1
fi
for size in 16 22 32 48 64 128 256; do
    mkdir -p "data/icons/$size"
    rsvg-convert --width "$size" --height "$size" --format png \
        --output "data/icons/$size/io.github.bowshot.png" data/io.github.bowshot.svg
done
