#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The page's fonts hold the translations' letters: builds the page (scripts/web.sh --build) and
# checks its embedded fonts against po/ (page_fonts.py). Exits 77, which CTest counts as
# skipped, when emscripten is missing.
#   check-page-fonts.sh PYTHON MSGFMT    (a python3 with fontTools, msgfmt)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
if ! command -v emcc >/dev/null; then
    echo "skipped: emcc is missing (scripts/setup-deps.sh --test installs it)"
    exit 77
fi
page=$("$root/scripts/web.sh" --build | tail -n 1)
exec "$1" "$here/page_fonts.py" "$page" "$root/po" --msgfmt "$2"
