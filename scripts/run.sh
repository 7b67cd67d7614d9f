#!/usr/bin/env bash
# Installs what is missing, builds bowshot in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBOWSHOT_TESTS=OFF
cmake --build build-release -j2 --target bowshot
exec build-release/src/bowshot "$@"
