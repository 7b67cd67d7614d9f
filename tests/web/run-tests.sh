#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The page's tests in headless Chromium: builds the page (scripts/web.sh --build), installs
# puppeteer-core and axe-core from the lock file when node_modules lacks them or is older
# (npm ci), and runs page.test.mjs on it. Exits 77, which CTest counts as skipped, when emscripten, Node or
# Chromium is missing. Arguments go on to `node --test`.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
for tool in emcc node npm "${CHROMIUM:-/usr/bin/chromium}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing (scripts/setup-deps.sh --test installs it)"
        exit 77
    fi
done
page=$("$root/scripts/web.sh" --build | tail -n 1)
cd "$here"
if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
BOWSHOT_PAGE="$page" exec node --test "$@" page.test.mjs
