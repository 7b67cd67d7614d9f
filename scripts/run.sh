#!/usr/bin/env bash
# Installs what is missing, builds bowshot in Release (the release preset without the tests)
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake --preset release -DBUILD_TESTING=OFF
cmake --build --preset release --target bowshot
exec build-release/src/bowshot "$@"
