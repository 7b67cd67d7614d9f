#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Takes the guide's screenshots of the real program on a private Xvfb screen and writes them to
# docs/images/ (the debug preset's program in build/, built if needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset debug >/dev/null
cmake --build build -j2 --target bowshot
# The session log lands beside the images; only the images are kept.
/usr/bin/python3 tests/e2e/screenshots.py --bowshot build/src/bowshot --artifacts docs/images
rm -f docs/images/screenshots.log
