#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""No process outlives the program: started without a session bus (a kiosk, a bare X server),
it starts none of its own. Without care the D-Bus library that the toolkit uses would start one
through dbus-launch, and that daemon stays as long as the X server does. The program runs on a
private Xvfb with no DBUS_SESSION_BUS_ADDRESS and a runtime folder without a bus, is ended by
QUIT, and then no process that carries its environment (its children, a daemon they started,
whatever session it made for itself) may be left."""

import argparse
import os
import secrets
import shutil
import subprocess
import sys
import tempfile
import time

import e2e_x11

SKIP = 77
MARK = "BOWSHOT_NOBUS_RUN"


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def marked_processes(token):
    """The processes whose environment holds MARK=token, with their command lines."""
    wanted = f"{MARK}={token}".encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if wanted not in environ.read().split(b"\0"):
                    continue
            with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                found.append((int(entry), cmdline.read().replace(b"\0", b" ").decode(
                    errors="replace").strip()))
        except OSError:
            continue  # gone meanwhile, or not ours to read
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bowshot", required=True)
    args = parser.parse_args()
    missing = e2e_x11.missing_tools()
    # Without dbus-launch, the library cannot start a bus whatever the program does: the test
    # could not fail.
    missing += [tool for tool in ("dbus-launch",) if shutil.which(tool) is None]
    if missing:
        print(f"missing: {' '.join(missing)} (package dbus-x11); skipped")
        sys.exit(SKIP)

    token = secrets.token_hex(8)
    display = e2e_x11.Display(800, 600)
    home = tempfile.mkdtemp(prefix="bowshot-nobus-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(display.env(), QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8", **{MARK: token})
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "LANGUAGE", "LANG"):
        env.pop(name, None)
    left = []
    try:
        program = subprocess.Popen([args.bowshot], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        try:
            found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync",
                                    "--onlyvisible", "--pid", str(program.pid)],
                                   env=env, capture_output=True, text=True)
            windows = found.stdout.split()
            if not windows:
                fail(f"no window of the program appeared: {found.stderr}")
            # Give the toolkit's start-up time to reach for a bus, as it does at once.
            time.sleep(2)
            # The focus starts on RESET; three steps on, past the fields, is QUIT.
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=env, check=True)
            subprocess.run(["xdotool", "key", "--delay", "150", "Tab", "Tab", "Tab", "Return"],
                           env=env, check=True)
            try:
                status = program.wait(timeout=20)
            except subprocess.TimeoutExpired:
                fail("the program did not end on QUIT (is the focus order still RESET, the "
                     "two fields, QUIT?)")
            output = program.stdout.read().decode(errors="replace")
            if status != 0:
                fail(f"QUIT ended the program with status {status}:\n{output}")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        # A daemon forks away from its starter: give it a moment to show.
        time.sleep(1)
        left = marked_processes(token)
    finally:
        for pid, _ in marked_processes(token):
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        display.close()
        shutil.rmtree(home, ignore_errors=True)
    if left:
        fail("processes that the program started outlive it:\n"
             + "\n".join(f"  {pid} {command}" for pid, command in left))
    print("the program ended on QUIT; nothing it started is left")


if __name__ == "__main__":
    main()
