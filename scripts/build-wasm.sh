#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds the core (scene, actions, draw, solutions, commands) compiled to WebAssembly by
# emscripten, in build-wasm/ (the wasm preset: Release, no Qt, no GoogleTest). Arguments go on
# to `cmake --build`, e.g. `--target bowshot_commands`; without them everything the tree holds
# is built. The last line printed is the build tree's absolute path. Needs Debian's emscripten
# and nodejs (scripts/setup-deps.sh --test installs them); says so and fails when emcc is
# missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v emcc >/dev/null; then
    echo "emcc is missing: install Debian's emscripten (scripts/setup-deps.sh --test)" >&2
    exit 1
fi
# emscripten's optimiser runs under Node and finds Debian's acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
cmake --preset wasm >/dev/null
cmake --build --preset wasm "$@" >&2
echo "$PWD/build-wasm"
