#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The package is reproducible: the last commit, cloned into two folders of different names and
depths, built into a .deb by scripts/package.sh in each under a different umask (0002, which
would make group-writable folders, and 0022), time zone and language, gives two files with equal
checksums. Without ccache, so that a cached object cannot hide a difference, and without the
tests (nocheck), which do not go into the package. When they differ, the files and the archive
entries that differ are named. The first build's packages are then checked as test_package.py
checks them."""

import argparse
import glob
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_package  # noqa: E402

SKIP = 77


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


# What differs between the two builds beside the folder.
SETTINGS = (
    {"umask": 0o002, "TZ": "Pacific/Kiritimati", "LANG": "de_DE.UTF-8"},
    {"umask": 0o022, "TZ": "America/Adak", "LANG": "C.UTF-8"},
)


def build(source, folder, settings, lintian):
    subprocess.run(["git", "clone", "--quiet", "--no-hardlinks", source, folder], check=True)
    env = dict(os.environ, BOWSHOT_PACKAGE_NO_SETUP="1", CCACHE_DISABLE="1",
               DEB_BUILD_OPTIONS="nocheck", TZ=settings["TZ"], LANG=settings["LANG"],
               LC_ALL=settings["LANG"])
    if not lintian:
        env["BOWSHOT_PACKAGE_NO_LINTIAN"] = "1"
    env.pop("SOURCE_DATE_EPOCH", None)
    done = subprocess.run(["scripts/package.sh"], cwd=folder, env=env, capture_output=True,
                          text=True, preexec_fn=lambda: os.umask(settings["umask"]))
    if done.returncode != 0:
        fail(f"scripts/package.sh failed in {folder}:\n{done.stdout[-3000:]}{done.stderr[-3000:]}")
    packages = glob.glob(os.path.join(folder, "dist", "bowshot_*.deb"))
    if len(packages) != 1:
        fail(f"scripts/package.sh left {packages} in {folder}/dist")
    return packages[0]


def differences(first, second, scratch):
    """What differs between two packages: their archive listings, their files' contents and
    modes, the control files (DEBIAN/) included."""
    said = []
    trees = []
    os.makedirs(scratch, exist_ok=True)
    for name, deb in (("first", first), ("second", second)):
        listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True,
                                 text=True, check=True).stdout.splitlines()
        root = os.path.join(scratch, name)
        subprocess.run(["dpkg-deb", "-R", deb, root], check=True)
        trees.append((listing, root))
    (list_a, root_a), (list_b, root_b) = trees
    said += [f"listing: {a!r} / {b!r}" for a, b in zip(list_a, list_b) if a != b]
    for folder, _, files in os.walk(root_a):
        for file in files:
            a = os.path.join(folder, file)
            b = os.path.join(root_b, os.path.relpath(a, root_a))
            if not os.path.exists(b) or sha256(a) != sha256(b):
                said.append(f"content: {os.path.relpath(a, root_a)}")
            elif os.stat(a).st_mode != os.stat(b).st_mode:
                said.append(f"mode: {os.path.relpath(a, root_a)} {os.stat(a).st_mode:o} / "
                            f"{os.stat(b).st_mode:o}")
    return said


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="the source folder, a git checkout")
    args = parser.parse_args()
    if not os.path.isdir(os.path.join(args.source, ".git")) and not os.path.isfile(
            os.path.join(args.source, ".git")):
        print("skipped: the source folder is not a git checkout")
        sys.exit(SKIP)
    for tool in ("git", "dpkg-buildpackage", "dh", "dpkg-deb"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            sys.exit(SKIP)
    scratch = tempfile.mkdtemp(prefix="bowshot-reproducible-")
    try:
        first = build(args.source, os.path.join(scratch, "a"), SETTINGS[0], lintian=True)
        second = build(args.source, os.path.join(scratch, "another", "folder", "deeper"),
                       SETTINGS[1], lintian=False)
        if sha256(first) != sha256(second):
            said = differences(first, second, os.path.join(scratch, "unpacked"))
            fail("two builds of one commit differ:\n  " + "\n  ".join(said[:40]))
        print(f"{os.path.basename(first)}: {sha256(first)} from both folders, umasks 0002 and 0022")
        version = test_package.check_package(os.path.dirname(first), os.path.join(scratch, "a"))
        print(f"package bowshot {version}: fields, files, program and lintian as expected")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
