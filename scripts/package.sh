#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds the Debian package: a Release build without the tests in build-package/, with Debian's
# own compiler and linker flags (dpkg-buildflags, all its hardening on), made into a .deb by
# CPack, then checked by lintian where it is installed. The package lands in dist/. DEBFULLNAME
# and DEBEMAIL name the maintainer, as for Debian's own tools.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-package -j2
mkdir -p dist
(cd build-package && cpack --config CPackConfig.cmake -B "$PWD/../dist")
rm -rf dist/_CPack_Packages
package=$(ls dist/bowshot_*.deb)
echo "Package: $package"
if command -v lintian >/dev/null; then
    lintian --fail-on error "$package"
else
    echo "lintian is not installed; not run (apt-get install lintian)"
fi
