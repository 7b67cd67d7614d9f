#!/usr/bin/env python3
"""cmake --install puts the program, its desktop entry, its icon and its AppStream metainfo where
a desktop finds them, and the desktop's own validators accept the installed entry and metainfo
(each validator only where it is installed)."""

import argparse
import configparser
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "io.github.bowshot"
PLACES = {
    "program": "bin/bowshot",
    "entry": f"share/applications/{APP_ID}.desktop",
    "icon": f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    "metainfo": f"share/metainfo/{APP_ID}.metainfo.xml",
}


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

    validate("desktop-file-validate", os.path.join(prefix, PLACES["entry"]))
    validate("appstreamcli", "validate", "--no-net", os.path.join(prefix, PLACES["metainfo"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the CMake build folder")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="bowshot-install-") as prefix:
        done = subprocess.run(["cmake", "--install", args.build, "--prefix", prefix],
                              capture_output=True, text=True)
        if done.returncode != 0:
            fail(f"cmake --install failed:\n{done.stdout}{done.stderr}")
        check(prefix)
    print("installed files in place and valid")


if __name__ == "__main__":
    main()
