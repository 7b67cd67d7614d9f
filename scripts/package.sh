#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
# Builds the Debian packages (bowshot and bowshot-dbgsym) of the last commit with
# dpkg-buildpackage and debian/: the commit is exported by `git archive` into build-package/,
# built there (the quick tests run by dh_auto_test unless DEB_BUILD_OPTIONS has nocheck), and the
# .deb files, .buildinfo and .changes land in dist/, then lintian checks the .changes where it is
# installed. Uncommitted changes are not in the package.
#
# The version: project(VERSION) of the top-level CMakeLists.txt for the commit tagged vVERSION,
# else VERSION+gitYYYYMMDD.HASH (the commit's date in UTC), for which a snapshot entry is added
# on top of debian/changelog in the exported tree, signed by DEBFULLNAME <DEBEMAIL> when they are
# set, else by the package's maintainer.
#
# The package is reproducible: every time in it is the changelog's (dpkg-buildpackage sets
# SOURCE_DATE_EPOCH from it), dpkg-buildflags maps the build folder's path away, and dh_fixperms
# and dpkg-deb set the files' modes and owners whatever the umask. BOWSHOT_PACKAGE_NO_SETUP=1
# skips the check for the Debian packages (the test that builds twice);
# BOWSHOT_PACKAGE_NO_LINTIAN=1 skips lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${BOWSHOT_PACKAGE_NO_SETUP:-}" != 1 ]; then
    scripts/setup-deps.sh --package
fi
if ! git rev-parse --verify -q HEAD >/dev/null; then
    echo "not a git checkout: build a release's source with dpkg-buildpackage -us -uc -b" >&2
    exit 1
fi

version=$(sed -n 's/^project(bowshot VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
if [ -z "$version" ]; then
    echo "no project(bowshot VERSION ...) in CMakeLists.txt" >&2
    exit 1
fi
upstream=$version
if ! git tag --points-at HEAD | grep -qx "v$version"; then
    upstream="$version+git$(TZ=UTC0 git log -1 --date=format-local:%Y%m%d --format=%cd.%h --abbrev=7)"
fi

rm -rf build-package
source="build-package/bowshot-$upstream"
mkdir -p "$source"
git archive --format=tar HEAD | tar -x -C "$source"
if [ "$upstream" != "$version" ]; then
    maintainer=$(sed -n 's/^Maintainer: //p' debian/control)
    if [ -n "${DEBFULLNAME:-}" ] && [ -n "${DEBEMAIL:-}" ]; then
        maintainer="$DEBFULLNAME <$DEBEMAIL>"
    fi
    {
        printf 'bowshot (%s-1) UNRELEASED; urgency=medium\n\n' "$upstream"
        printf '  * Snapshot of commit %s.\n\n' "$(git rev-parse HEAD)"
        printf ' -- %s  %s\n\n' "$maintainer" \
            "$(LC_ALL=C TZ=UTC0 git log -1 --date=format-local:'%a, %d %b %Y %H:%M:%S +0000' --format=%cd)"
        cat debian/changelog
    } >"$source/debian/changelog"
fi

# Two jobs unless the caller says otherwise: the machine is shared.
case " ${DEB_BUILD_OPTIONS:-} " in
*" parallel="*) ;;
*) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=2" ;;
esac
(cd "$source" && dpkg-buildpackage -us -uc -b)
mkdir -p dist
rm -f dist/bowshot_* dist/bowshot-dbgsym_*
mv build-package/bowshot_* build-package/bowshot-dbgsym_* dist/
package=$(ls dist/bowshot_*.deb)
echo "Package: $package"
if [ "${BOWSHOT_PACKAGE_NO_LINTIAN:-}" = 1 ]; then
    :
elif command -v lintian >/dev/null; then
    lintian --pedantic --fail-on error,warning dist/bowshot_*.changes
else
    echo "lintian is not installed; not run (apt-get install lintian)"
fi
