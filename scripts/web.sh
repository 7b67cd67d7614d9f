#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# The web page: builds bowshot.html (the core compiled to WebAssembly by emscripten, in the wasm
# preset's tree build-wasm/) and serves it on http://127.0.0.1:8080 (this machine only),
# printing the address; Ctrl+C stops the server. The page is one file that needs no server:
# it opens from a file:// URL as well.
#
#   scripts/web.sh            build, then serve
#   scripts/web.sh --build    only build; the last line printed is the page's path
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"" | --build) ;;
*)
    echo "usage: scripts/web.sh [--build]" >&2
    exit 2
    ;;
esac
build=$(scripts/build-wasm.sh --target bowshot_page | tail -n 1)
page="$build/bowshot.html"
if [[ "${1:-}" == "--build" ]]; then
    echo "$page"
    exit 0
fi
# Only the page is served, not the build tree around it.
site="$build/site"
mkdir -p "$site"
cp "$page" "$site/bowshot.html"
cp "$page" "$site/index.html"
echo "bowshot is served at http://127.0.0.1:8080/ (Ctrl+C stops it)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
