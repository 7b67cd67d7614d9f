#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Installs what building and running need (not the test tools; nothing, and no root, when it is
# all there), builds bowshot in Release (the release preset without the tests) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --run
cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target bowshot
exec build-release/src/bowshot "$@"
