#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Checks that every C++ source and header in src/, tests/ and bench/ is laid out as
# .clang-format says. Changes nothing: prints each place that differs and fails if there is one.
# To lay out a file: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh

clang_format=$(command -v clang-format || command -v clang-format-14)
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z \
    | xargs -0 "$clang_format" --dry-run -Werror
echo "Every source file is formatted."
