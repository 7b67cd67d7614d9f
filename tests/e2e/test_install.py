#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""cmake --install puts the program, its desktop entry, its icons, its AppStream metainfo, its
manual page (with this version in its heading) and its guide in each language where a desktop
and a distribution find them (the copyright file and the changelogs are the Debian package's,
which test_package.py checks); the entry and the metainfo say what a menu and a software centre need;
and the desktop's own validators accept them (desktop-file-validate where it is installed;
appstreamcli, pedantic, with no error or warning). The metainfo's screenshots are the guide's
pictures, at their place in the repository, each captioned in every language."""

import argparse
import configparser
import os
import gzip
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = "io.github.bowshot"
PLACES = {
    "program": "bin/bowshot",
    "entry": f"share/applications/{APP_ID}.desktop",
    "icon": f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "metainfo": f"share/metainfo/{APP_ID}.metainfo.xml",
    "manual page": "share/man/man1/bowshot.1",
    "guide": "share/doc/bowshot/guide.md",
    "German guide": "share/doc/bowshot/guide.de.md",
    "Spanish guide": "share/doc/bowshot/guide.es.md",
    "French guide": "share/doc/bowshot/guide.fr.md",
}
ICON_SIZES = (16, 22, 32, 48, 64, 128, 256)
SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Where the published pictures are: the repository's files at the release's tag.
SCREENSHOT_URL = re.compile(
    r"^https://raw\.githubusercontent\.com/bowshot/bowshot/v[0-9.]+/docs/images/([a-z-]+\.png)$")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The class of the program's windows on X11: its application name.
WINDOW_CLASS = "bowshot"


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def validate(tool, *args):
    if shutil.which(tool) is None:
        print(f"{tool} is not installed; not run")
        return
    done = subprocess.run([tool, *args], capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{tool} rejects the installed file:\n{done.stdout}{done.stderr}")


def check(prefix):
    for what, place in PLACES.items():
        if not os.path.isfile(os.path.join(prefix, place)):
            fail(f"the {what} is not installed at {place}")
    if not os.access(os.path.join(prefix, PLACES["program"]), os.X_OK):
        fail("the installed program is not executable")

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.path.join(prefix, PLACES["entry"]))
    desktop = entry["Desktop Entry"]
    if desktop.get("Exec", "").split()[0] != os.path.basename(PLACES["program"]):
        fail(f"the desktop entry starts {desktop.get('Exec')!r}, not the installed program")
    if desktop.get("Icon") != APP_ID:
        fail(f"the desktop entry names the icon {desktop.get('Icon')!r}, not {APP_ID!r}")

    if desktop.get("StartupWMClass") != WINDOW_CLASS:
        fail(f"the desktop entry's StartupWMClass is {desktop.get('StartupWMClass')!r}, "
             f"not the window's class {WINDOW_CLASS!r}")
    categories = desktop.get("Categories", "").split(";")
    for category in ("Education", "Science", "Physics"):
        if category not in categories:
            fail(f"the desktop entry's categories {categories} lack {category}")

    for size in ICON_SIZES:
        place = f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
        with open(os.path.join(prefix, place), "rb") as png:
            header = png.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", header[16:24]) != (size, size):
            fail(f"{place} is not a {size} x {size} PNG")

    with open(os.path.join(prefix, PLACES["manual page"]), encoding="utf-8") as page:
        heading = [line for line in page if line.startswith(".TH BOWSHOT 1 ")]
    if len(heading) != 1 or f'"bowshot {version(prefix)}"' not in heading[0]:
        fail(f"the manual page's heading {heading} does not name this version")

    # Each translated guide is a translation: the English one stands in only for a translation
    # that lags behind, which the suite does not let pass.
    with open(os.path.join(prefix, PLACES["guide"]), encoding="utf-8") as guide:
        english = guide.read()
    for what in ("German guide", "Spanish guide", "French guide"):
        with open(os.path.join(prefix, PLACES[what]), encoding="utf-8") as guide:
            if guide.read() == english:
                fail(f"the {what} is the English one")

    validate("desktop-file-validate", os.path.join(prefix, PLACES["entry"]))
    screenshots(prefix, english)
    validate_appstream(prefix)


def screenshots(prefix, guide):
    """The screenshots are the guide's pictures, in its order, the first the default; each
    names a picture of the repository, at the size it is, and is captioned in every language."""
    with open(os.path.join(SOURCE, "po", "LINGUAS"), encoding="utf-8") as linguas:
        languages = {line.strip() for line in linguas if line.strip() and line[0] != "#"}
    pictures = re.findall(r"\]\(images/([^)]+\.png)\)", guide)
    component = ET.parse(os.path.join(prefix, PLACES["metainfo"])).getroot()
    shown = component.findall("screenshots/screenshot")
    names = []
    for number, screenshot in enumerate(shown):
        if (screenshot.get("type") == "default") != (number == 0):
            fail(f"screenshot {number + 1} is {'not ' if number == 0 else ''}the default")
        image = screenshot.find("image")
        match = SCREENSHOT_URL.match(image.text.strip())
        if not match:
            fail(f"the screenshot {image.text!r} is not a picture of the repository at a tag")
        names.append(match[1])
        with open(os.path.join(SOURCE, "docs", "images", match[1]), "rb") as png:
            header = png.read(24)
        size = struct.unpack(">II", header[16:24])
        if size != (int(image.get("width")), int(image.get("height"))):
            fail(f"{match[1]} is {size[0]} x {size[1]}, the metainfo says "
                 f"{image.get('width')} x {image.get('height')}")
        captions = {caption.get(XML_LANG): caption.text for caption in screenshot.findall("caption")}
        if not captions.get(None) or languages - set(captions):
            fail(f"the caption of {match[1]} lacks the languages "
                 f"{sorted(languages - set(captions)) or 'English'}")
    if names != pictures:
        fail(f"the metainfo shows {names}, the guide {pictures}")


def version(prefix):
    done = subprocess.run([os.path.join(prefix, PLACES["program"]), "--version"],
                          capture_output=True, text=True, timeout=30)
    if done.returncode != 0 or not done.stdout.startswith("bowshot "):
        fail(f"the installed program answers --version with {done.returncode}: {done.stdout}")
    return done.stdout.split()[1]


def validate_appstream(prefix):
    """The metainfo alone and the installed tree (the entry and icons it names), pedantic: a
    software centre takes no warning. Infos and pedantic hints are printed, not failed."""
    if shutil.which("appstreamcli") is None:
        fail("appstreamcli is not installed (Debian's appstream package)")
    for command in (["validate", os.path.join(prefix, PLACES["metainfo"])],
                    ["validate-tree", os.path.dirname(prefix)]):
        done = subprocess.run(["appstreamcli", *command, "--pedantic", "--no-net"],
                              capture_output=True, text=True)
        said = done.stdout + done.stderr
        print(f"appstreamcli {command[0]}: {said.strip()}")
        if done.returncode != 0 or any(line[:2] in ("E:", "W:") for line in said.splitlines()):
            fail(f"appstreamcli {command[0]} --pedantic does not pass cleanly:\n{said}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the CMake build folder")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="bowshot-install-") as root:
        # A root of its own, laid out as a system is: the tree validator looks under usr/.
        prefix = os.path.join(root, "usr")
        done = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                              capture_output=True, text=True)
        if done.returncode != 0:
            fail(f"cmake --install failed:\n{done.stdout}{done.stderr}")
        check(prefix)
    print("installed files in place and valid")


if __name__ == "__main__":
    main()
