#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The Debian packages that scripts/package.sh makes (dpkg-buildpackage and debian/) of the last
commit, cloned into a temporary folder: the .changes names bowshot and bowshot-dbgsym; the .deb's
fields and its files (the program's own files under /usr, nothing else, every folder 0755 and
every file root's), the files unpacked into a temporary root (dpkg -x), the unpacked program
answering --version with the package's upstream version and speaking English for --lang qps,
and lintian --pedantic reporting no error nor warning on the .changes where it is installed
(package.sh runs it). test_reproducible.py checks its first build with check_package()."""

import argparse
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
APP_ID = "io.github.bowshot"
# What the program needs at run time that the linker cannot see: the fonts the layout names and
# those that write the Arabic and Chinese translations.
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


def expected_files(source):
    # The guide's translations: one for each language of po4a's configuration.
    with open(os.path.join(source, "po", "guide", "po4a.cfg"), encoding="utf-8") as config:
        line = next(line for line in config if line.startswith("[po4a_langs]"))
    guides = [f"guide.{language}.md" for language in line.split()[1:]]
    return {
        "usr/bin/bowshot",
        f"usr/share/applications/{APP_ID}.desktop",
        f"usr/share/metainfo/{APP_ID}.metainfo.xml",
        f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        *(f"usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (16, 22, 32, 48, 64, 128, 256)),
        "usr/share/man/man1/bowshot.1.gz",
        "usr/share/doc/bowshot/copyright",
        "usr/share/doc/bowshot/changelog.gz",
        "usr/share/doc/bowshot/changelog.Debian.gz",
        "usr/share/doc/bowshot/guide.md",
        *(f"usr/share/doc/bowshot/{guide}" for guide in guides),
        *(f"usr/share/doc/bowshot/images/{name}.png"
          for name in ("start", "hit", "geometry", "velocity-diagram", "problems")),
    }


def fields_of(deb):
    fields = {}
    for line in run("dpkg-deb", "--field", deb).splitlines():
        if line[:1] not in (" ", "") and ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def check_fields(fields):
    for key, value in {"Package": "bowshot", "Section": "education",
                       "Priority": "optional"}.items():
        if fields.get(key) != value:
            fail(f"the package's {key} is {fields.get(key)!r}, not {value!r}")
    depends = [d.split()[0] for d in fields.get("Depends", "").split(",") if d.strip()]
    for package in DECLARED + COMPUTED:
        if package not in depends:
            fail(f"the package does not depend on {package}: {fields.get('Depends')}")
    if "qt6-translations-l10n" not in fields.get("Recommends", ""):
        fail(f"the package does not recommend Qt's translations: {fields.get('Recommends')!r}")
    maintainer = fields.get("Maintainer", "")
    if not re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+\.[a-z]+>", maintainer):
        fail(f"the package's maintainer has no name and address: {maintainer!r}")


def check_files(deb, files, root):
    listed = set()
    for line in run("dpkg-deb", "--contents", deb).splitlines():
        mode, owner, path = line.split()[0], line.split()[1], line.split()[-1]
        if owner != "root/root":
            fail(f"{path} belongs to {owner}, not root")
        if mode.startswith("d"):
            if mode != "drwxr-xr-x":
                fail(f"the folder {path} is {mode}, not drwxr-xr-x")
        else:
            listed.add(os.path.normpath(path))
    if listed != files:
        fail(f"the package holds {sorted(listed - files)} more and {sorted(files - listed)} less "
             "than the program's files")
    run("dpkg-deb", "-x", deb, root)
    with gzip.open(os.path.join(root, "usr/share/doc/bowshot/changelog.Debian.gz"), "rt") as log:
        if not log.readline().startswith("bowshot ("):
            fail("changelog.Debian is not in Debian's format")
    program = os.path.join(root, "usr/bin/bowshot")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    version = run(program, "--version", timeout=30, env=env).split()[1]
    english = run(program, "--lang", "en", "--help", timeout=30, env=env)
    pseudo = run(program, "--lang", "qps", "--help", timeout=30, env=env)
    if pseudo != english:
        fail(f"the packaged program speaks a pseudo-language for --lang qps:\n{pseudo}")
    return version


def check_package(dist, source):
    """Checks the packages in the folder dist; returns the .deb's version."""
    changes = glob.glob(os.path.join(dist, "bowshot_*.changes"))
    debs = glob.glob(os.path.join(dist, "bowshot_*.deb"))
    if len(changes) != 1 or len(debs) != 1:
        fail(f"{dist} holds {changes} and {debs}, not one .changes and one .deb")
    with open(changes[0], encoding="utf-8") as text:
        binaries = re.search(r"^Binary: (.*)$", text.read(), re.M)
    if not binaries or sorted(binaries.group(1).split()) != ["bowshot", "bowshot-dbgsym"]:
        fail(f"the .changes names {binaries and binaries.group(1)!r}, not bowshot bowshot-dbgsym")
    fields = fields_of(debs[0])
    check_fields(fields)
    with tempfile.TemporaryDirectory(prefix="bowshot-package-") as root:
        said = check_files(debs[0], expected_files(source), root)
    upstream = re.sub(r"-[^-]+$", "", fields["Version"])
    if said != upstream:
        fail(f"the program says it is version {said}, the package is {fields['Version']}")
    return fields["Version"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="the source folder, a git checkout")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.source, ".git")):
        print("skipped: the source folder is not a git checkout")
        sys.exit(SKIP)
    for tool in ("git", "dpkg-buildpackage", "dh"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (scripts/setup-deps.sh --package)")
            sys.exit(SKIP)
    with tempfile.TemporaryDirectory(prefix="bowshot-package-") as work:
        clone = os.path.join(work, "bowshot")
        run("git", "clone", "--quiet", "--no-hardlinks", args.source, clone)
        # The tests run in the build of the suite itself; lintian runs in package.sh.
        env = dict(os.environ, BOWSHOT_PACKAGE_NO_SETUP="1", DEB_BUILD_OPTIONS="nocheck")
        done = subprocess.run(["scripts/package.sh"], cwd=clone, env=env, capture_output=True,
                              text=True)
        if done.returncode != 0:
            fail(f"scripts/package.sh failed:\n{done.stdout[-4000:]}{done.stderr[-4000:]}")
        print("\n".join(line for line in done.stdout.splitlines() if line.startswith(("W:", "E:", "I:", "P:"))) or "lintian: nothing to report")
        version = check_package(os.path.join(clone, "dist"), clone)
    print(f"package bowshot {version}: fields, files, program and lintian as expected")


if __name__ == "__main__":
    main()
