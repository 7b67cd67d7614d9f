#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds the Debian package: a Release build without the tests in build-package/, with Debian's
# own compiler and linker flags (dpkg-buildflags, all its hardening on), made into a .deb by
# CPack, then checked by lintian where it is installed. The package lands in dist/. DEBFULLNAME
# and DEBEMAIL name the maintainer, as for Debian's own tools.
#
# The package is reproducible: every time in it is the last commit's (SOURCE_DATE_EPOCH, which
# CPack, the resource compiler and gzip's -n honour), and the compiler is told to write paths
# relative to the source folder, so two builds of one commit in different folders give the same
# bytes. BOWSHOT_PACKAGE_NO_SETUP=1 skips the check for the Debian packages (the test that builds
# twice); BOWSHOT_PACKAGE_NO_LINTIAN=1 skips lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${BOWSHOT_PACKAGE_NO_SETUP:-}" != 1 ]; then
    scripts/setup-deps.sh --package
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || true)
    if [ -z "$SOURCE_DATE_EPOCH" ]; then
        echo "not a git checkout: set SOURCE_DATE_EPOCH to the release's time" >&2
        exit 1
    fi
fi
export SOURCE_DATE_EPOCH

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -ffile-prefix-map=$PWD=."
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
if [ "${BOWSHOT_PACKAGE_NO_LINTIAN:-}" = 1 ]; then
    :
elif command -v lintian >/dev/null; then
    lintian --fail-on error "$package"
else
    echo "lintian is not installed; not run (apt-get install lintian)"
fi
