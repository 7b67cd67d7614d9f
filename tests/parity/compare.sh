#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Usage: compare.sh NATIVE_RUNNER WASM_TREE
# Builds the scene runner with the wasm preset in WASM_TREE, runs it under Node and the native
# one here, and compares what they print byte for byte. Exits 77 (skipped) when emcc is not
# installed.
set -euo pipefail
native=$1
tree=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

if ! command -v emcc >/dev/null; then
    echo "emcc is not installed: the WebAssembly build is skipped"
    exit 77
fi
export NODE_PATH=/usr/share/nodejs

(cd "$source_dir" && cmake --preset wasm -B "$tree" >/dev/null)
cmake --build "$tree" --target bowshot_scene_runner -j2 >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" >"$out/native.txt"
# Node 20 runs a module of emscripten 3.1.6 only without its own fetch.
node --no-experimental-fetch "$tree/tests/parity/bowshot_scene_runner.js" >"$out/wasm.txt"

# Both could agree on nothing at all: the native run must have shot the default arrow.
if ! grep -q "came down at 61.11 m after 3.54 s" "$out/native.txt"; then
    echo "the native runner did not run its scenes:"
    head -20 "$out/native.txt"
    exit 1
fi
if ! cmp -s "$out/native.txt" "$out/wasm.txt"; then
    echo "native and WebAssembly differ (- native, + WebAssembly):"
    diff -u "$out/native.txt" "$out/wasm.txt" | head -60
    exit 1
fi
echo "$(wc -l <"$out/native.txt") lines alike, $(tail -1 "$out/native.txt")"
