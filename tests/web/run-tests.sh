#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The page's tests: builds the page (scripts/web.sh --build), installs puppeteer-core and
# axe-core from the lock file when node_modules lacks them or is older (npm ci), and runs
# page.test.mjs on it in headless Chromium, or with --engines engines.test.mjs in Firefox ESR
# (over WebDriver BiDi) and WebKitGTK (WebKitWebDriver and MiniBrowser on a private Xvfb
# screen). Exits 77, which CTest counts as skipped, when emscripten, Node or a browser is
# missing. Further arguments go on to `node --test`.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
tests=page.test.mjs
browsers=("${CHROMIUM:-/usr/bin/chromium}")
if [[ "${1:-}" == "--engines" ]]; then
    shift
    tests=engines.test.mjs
    browsers=("${FIREFOX:-/usr/bin/firefox-esr}" "${WEBKIT_WEBDRIVER:-/usr/bin/WebKitWebDriver}" Xvfb)
fi
for tool in emcc node npm "${browsers[@]}"; do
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
BOWSHOT_PAGE="$page" exec node --test "$@" "$tests"
