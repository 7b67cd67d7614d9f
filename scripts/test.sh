#!/usr/bin/env bash
# Installs what is missing, builds bowshot with its tests and runs the whole suite through CTest.
# Extra CMake options may be passed as arguments (CI passes -DBOWSHOT_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBOWSHOT_TESTS=ON "$@"
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2
