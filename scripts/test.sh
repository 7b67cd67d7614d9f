#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Installs what is missing, builds bowshot with its tests and runs the whole suite through CTest
# (the debug preset, in build/). Extra CMake options may be passed as arguments (CI passes
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset debug "$@"
cmake --build --preset debug
ctest --preset debug
