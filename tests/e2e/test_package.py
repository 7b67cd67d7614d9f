#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The .deb that CPack makes of the build: its fields, its files (a package of the program's own
files under /usr, nothing else), the files unpacked into a temporary root (dpkg -x), the unpacked
program answering --version, and lintian reporting no error where it is installed."""

import argparse
import glob
import gzip
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "io.github.bowshot"
# The languages the guide is translated into: those of po/LINGUAS.
LANGUAGES = [line.strip() for line in open(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../po/LINGUAS"), encoding="utf-8")
    if line.strip() and not line.startswith("#")]
FILES = {
    "usr/bin/bowshot",
    f"usr/share/applications/{APP_ID}.desktop",
    f"usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    *(f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (16, 22, 32, 48, 64, 128, 256)),
    "usr/share/man/man1/bowshot.1.gz",
    "usr/share/doc/bowshot/copyright",
    "usr/share/doc/bowshot/changelog.gz",
    "usr/share/doc/bowshot/guide.md",
    *(f"usr/share/doc/bowshot/guide.{code}.md" for code in LANGUAGES),
    *(f"usr/share/doc/bowshot/images/{name}.png"
      for name in ("start", "hit", "geometry", "velocity-diagram", "problems")),
}
# What the program needs at run time that the linker cannot see: the fonts the layout names,
# and the Arabic and Chinese letters.
DECLARED = ("fonts-urw-base35", "fonts-liberation2", "fonts-noto-core", "fonts-noto-cjk")
# Computed from the program by dpkg-shlibdeps.
COMPUTED = ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6")


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def run(*command, **kw):
    done = subprocess.run(command, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        fail(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
    return done.stdout


def check_fields(deb, version):
    fields = {}
    for line in run("dpkg-deb", "--field", deb).splitlines():
        if line[:1] not in (" ", "") and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    expected = {"Package": "bowshot", "Version": version, "Section": "education"}
    for key, value in expected.items():
        if fields.get(key) != value:
            fail(f"the package's {key} is {fields.get(key)!r}, not {value!r}")
    depends = [d.split()[0] for d in fields.get("Depends", "").split(",") if d.strip()]
    for package in DECLARED + COMPUTED:
        if package not in depends:
            fail(f"the package does not depend on {package}: {fields.get('Depends')}")
    if "<" not in fields.get("Maintainer", "") or "@" not in fields.get("Maintainer", ""):
        fail(f"the package's maintainer has no address: {fields.get('Maintainer')!r}")


def check_files(deb, root):
    listed = set()
    for line in run("dpkg-deb", "--contents", deb).splitlines():
        mode, owner, path = line.split()[0], line.split()[1], line.split()[-1]
        if owner != "root/root":
            fail(f"{path} belongs to {owner}, not root")
        if not mode.startswith("d"):
            listed.add(os.path.normpath(path))
    if listed != FILES:
        fail(f"the package holds {sorted(listed - FILES)} more and {sorted(FILES - listed)} less "
             "than the program's files")
    run("dpkg-deb", "-x", deb, root)
    for path in FILES:
        if not os.path.isfile(os.path.join(root, path)):
            fail(f"{path} is not unpacked")
    with gzip.open(os.path.join(root, "usr/share/doc/bowshot/changelog.gz"), "rt") as changelog:
        if not changelog.readline().startswith("bowshot ("):
            fail("the changelog is not in Debian's format")
    answer = run(os.path.join(root, "usr/bin/bowshot"), "--version", timeout=30)
    return answer.split()[1]


def check_lintian(deb):
    if shutil.which("lintian") is None:
        print("lintian is not installed; not run")
        return
    done = subprocess.run(["lintian", "--no-cfg", deb], capture_output=True, text=True)
    said = done.stdout.strip()
    print(f"lintian: {said or 'nothing to report'}")
    errors = [line for line in said.splitlines() if line.startswith("E:")]
    if errors:
        fail("lintian reports errors:\n" + "\n".join(errors))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the CMake build folder")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="bowshot-package-") as work:
        build = os.path.abspath(args.build)
        run("cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", work, cwd=build)
        debs = glob.glob(os.path.join(work, "bowshot_*.deb"))
        if len(debs) != 1:
            fail(f"cpack made {debs}, not one package")
        root = os.path.join(work, "root")
        version = check_files(debs[0], root)
        check_fields(debs[0], version)
        check_lintian(debs[0])
    print(f"package bowshot {version}: fields, files and lintian as expected")


if __name__ == "__main__":
    main()
