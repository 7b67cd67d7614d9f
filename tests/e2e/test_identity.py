#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The program's window as the desktop sees it over X: its class (WM_CLASS) is the one the
desktop entry names in StartupWMClass, so that a dock ties the window to the entry, and it
carries the program's own icon (_NET_WM_ICON) at the sizes compiled in (without one, it
carries none and the desktop shows a generic one)."""

import argparse
import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile

import e2e_x11

SKIP = 77


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def startup_wm_class(entry_path):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entry_path)
    return entry["Desktop Entry"].get("StartupWMClass")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bowshot", required=True)
    parser.add_argument("--entry", required=True, help="the desktop entry in the sources")
    args = parser.parse_args()
    missing = e2e_x11.missing_tools() + [t for t in ("xprop",) if shutil.which(t) is None]
    if missing:
        print(f"missing: {' '.join(missing)}; skipped")
        sys.exit(SKIP)

    wanted_class = startup_wm_class(args.entry)
    if not wanted_class:
        fail("the desktop entry names no StartupWMClass")

    display = e2e_x11.Display(800, 600)
    config = tempfile.mkdtemp(prefix="bowshot-identity-")
    env = dict(display.env(), QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config)
    program = subprocess.Popen([args.bowshot], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible",
                                "--pid", str(program.pid)],
                               env=env, capture_output=True, text=True)
        windows = found.stdout.split()
        if not windows:
            fail(f"no window of the program appeared: {found.stderr}")
        props = subprocess.run(["xprop", "-id", windows[0], "WM_CLASS", "_NET_WM_ICON"],
                               env=env, capture_output=True, text=True, check=True).stdout
    finally:
        program.terminate()
        program.wait(timeout=10)
        display.close()
        shutil.rmtree(config, ignore_errors=True)

    match = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', props)
    if not match:
        fail(f"the window has no WM_CLASS:\n{props[:500]}")
    instance, window_class = match.groups()
    if window_class != wanted_class:
        fail(f"the window's class is {window_class!r}, the desktop entry's {wanted_class!r}")
    if instance != "bowshot":
        fail(f"the window's instance name is {instance!r}, not 'bowshot'")

    sizes = sorted({int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", props) if w == h})
    # Qt hands the X server the sizes up to 128 pixels of those compiled in.
    if sizes != [16, 22, 32, 48, 64, 128]:
        fail(f"the window's icons are at sizes {sizes}, not the program's 16 to 128")
    print(f"WM_CLASS {instance!r}, {window_class!r}; icons at {sizes}")


if __name__ == "__main__":
    main()
