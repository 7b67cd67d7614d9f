#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included) and runs it under a locale whose decimal mark is a comma: the asan preset, in
# build-asan/, where the flags and the sanitizers' options are. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/setup-locale.sh

cmake --preset asan "$@"
cmake --build --preset asan
ctest --preset asan
