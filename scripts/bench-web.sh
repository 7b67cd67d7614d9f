#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The web page's budgets, measured in headless Chromium: builds the page (scripts/web.sh
# --build), installs puppeteer-core in tests/web/ when it is missing (npm ci), and runs
# bench/web-page.mjs: the page's size, the load to the first drawn scene against a floor page
# of the same size, a flight step and a drag move at 3840 x 2160 device pixels, a flight's wall
# time against its physical time, and the work done while idle; then a flight's frames: the main
# thread's work per frame, the browser's own frame included (traced), and with the CPU slowed 4
# and 6 times (a cheap laptop) the flight's time and its longest frame, with where the time of a
# frame went. Then bench/web-engines.mjs: the default flight's time in WebKitGTK (Safari's
# engine) and Firefox ESR, when they are installed. Prints the figures as tables; ends with
# status 1 when one is past its budget. An argument sets the repetitions (9); --frames
# measures only the flight's frames in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
page=$(scripts/web.sh --build | tail -n 1)
(
    cd tests/web
    if [[ ! -f node_modules/.package-lock.json || package-lock.json -nt node_modules/.package-lock.json ]]; then
        npm ci --no-audit --no-fund --loglevel=error
    fi
)
status=0
node bench/web-page.mjs "$page" "$@" || status=$?
if [[ " $* " != *" --frames "* ]]; then
    echo
    flights=5
    for arg in "$@"; do [[ "$arg" =~ ^[0-9]+$ ]] && flights=$(((arg + 1) / 2)); done
    node bench/web-engines.mjs "$page" "$flights" || status=$?
fi
exit "$status"
