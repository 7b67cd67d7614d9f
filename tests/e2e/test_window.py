#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""bowshot beside other windows, under a real window manager (Openbox): --window gives a framed
window that the form follows as it is sized; F11 switches to the whole screen and back, and the
choice is there on the next run (settings in a private XDG_CONFIG_HOME); F1 opens the guide with
its first picture; settings files that are malformed or hold a zoom of 1e9 start the program as
the layout does, with one line on standard error; a lab's default of a window is honoured; a
window larger than the screen it is left on, when the screen shrinks, is fitted to it again."""

import os
import e2e_x11
import shutil
import subprocess
import tempfile

from e2e_scene import MEADOW
from e2e_session import expect, prepare, run_session

SCREEN = (1280, 960)
GUIDE_TITLE = "bowshot: Guide"


def xprop(session, wid, *names):
    return subprocess.run(["xprop", "-id", wid, *names], env=session.display.env(),
                          capture_output=True, text=True).stdout


def main_window(session):
    session.wait_until("the main window", lambda: session.input.window_ids("bowshot", "--class"))
    ids = session.input.window_ids("bowshot", "--class")
    # The main window is the one with the canvas: the largest of the program's visible windows.
    return max(ids, key=lambda wid: geometry(session, wid)[2] * geometry(session, wid)[3])


def geometry(session, wid):
    """(left, top, width, height) of a window's client area on the screen."""
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                           env=session.display.env(), capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shown.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def full_screen(session, wid):
    return "_NET_WM_STATE_FULLSCREEN" in xprop(session, wid, "_NET_WM_STATE")


def title_bar(session, wid):
    """The height of the frame above the window: its title bar; 0 without a frame."""
    extents = xprop(session, wid, "_NET_FRAME_EXTENTS")
    if "=" not in extents:
        return 0
    left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    return top


def canvas(session):
    return session.extents(session.canvas)


def expect_inside(session, wid):
    left, top, width, height = geometry(session, wid)
    cx, cy, cw, ch = canvas(session)
    expect(left <= cx and top <= cy and cx + cw <= left + width + 1 and cy + ch <= top + height + 1,
           f"the canvas ({cx}, {cy}, {cw} x {ch}) leaves the window ({left}, {top}, {width} x "
           f"{height})")


def wait_mode(session, full):
    """Waits for the main window in a mode and returns its id: a switch makes the window anew
    with or without its frame, under a new id."""
    def probe():
        wid = main_window(session)
        return full_screen(session, wid) == full and (title_bar(session, wid) == 0) == full

    session.wait_until("the whole screen" if full else "a framed window", probe)
    return main_window(session)


def press(session, key):
    session.input.focus_window(main_window(session))
    session.input.key(key)


def quit_program(session):
    session.press_button("QUIT")
    expect(session.wait_exit() == 0, "QUIT did not end the program")


def in_a_window(session):
    wid = wait_mode(session, full=False)
    # Resizable: the form is laid out again at each size, the canvas with it.
    first = canvas(session)
    subprocess.run(["xdotool", "windowsize", "--sync", wid, "700", "520"], env=session.display.env())
    session.wait_until("the canvas to shrink", lambda: canvas(session)[2] < first[2] - 50)
    expect_inside(session, wid)
    subprocess.run(["xdotool", "windowsize", "--sync", wid, "1040", "760"], env=session.display.env())
    session.wait_until("the canvas to grow", lambda: canvas(session)[2] > first[2])
    expect_inside(session, wid)
    grown = canvas(session)

    press(session, "F11")
    wid = wait_mode(session, full=True)
    session.wait_until("the canvas to fill the screen", lambda: canvas(session)[3] > grown[3])
    expect(geometry(session, wid)[2:] == SCREEN, f"full screen is {geometry(session, wid)}")
    press(session, "F11")
    wid = wait_mode(session, full=False)
    # The window's size again, and the form laid out for it as before.
    session.wait_until("the window's size again",
                       lambda: geometry(session, main_window(session))[2:] == (1040, 760))
    session.wait_until("the canvas as large as before",
                       lambda: abs(canvas(session)[2] - grown[2]) <= 0.03 * grown[2])
    expect_inside(session, main_window(session))
    press(session, "F11")
    wid = wait_mode(session, full=True)
    quit_program(session)


def shrunk_screen(session):
    """The screen goes from 1280 x 960 to 640 x 480 under a window of 1040 x 760, as when a
    projector of small resolution takes over: the window, its frame and the form fit the screen
    again. Then back."""
    wid = wait_mode(session, full=False)
    subprocess.run(["xdotool", "windowsize", "--sync", wid, "1040", "760"], env=session.display.env())
    session.wait_until("the window's size", lambda: geometry(session, wid)[2:] == (1040, 760))
    resizer = e2e_x11.ScreenResizer(session.display)
    try:
        resizer.resize(640, 480)

        def fits():
            _, _, width, height = geometry(session, main_window(session))
            seen.append((width, height, title_bar(session, main_window(session)), canvas(session)))
            x, y, w, h = seen[-1][3]
            # The frame's place as the window manager reports it lags behind; its size and the
            # canvas's place on the screen tell.
            return (width <= 640 and height + seen[-1][2] <= 480 and x >= 0 and y >= 0
                    and x + w <= 640 and y + h <= 480)
        seen = []
        try:
            session.wait_until("the window to fit the 640 x 480 screen", fits)
        except Exception:
            raise AssertionError("the window (width, height, title bar, canvas) is "
                                 f"{seen[-1]} on a 640 x 480 screen") from None
        session.wait_until("the form to fit the window", lambda: canvas(session)[2] < 600)
        expect_inside(session, main_window(session))
        resizer.resize(*SCREEN)
    finally:
        resizer.close()
    session.press_button("RESET")
    quit_program(session)


def zoom_for_one_run(session):
    wait_mode(session, full=False)
    quit_program(session)


def remembered_full_screen(session):
    wid = wait_mode(session, full=True)
    press(session, "F11")
    wid = wait_mode(session, full=False)
    quit_program(session)


def remembered_window_and_guide(session):
    wid = wait_mode(session, full=False)
    press(session, "F1")
    guide = session.wait_until("the guide", lambda: session.input.window_ids(GUIDE_TITLE))[0]
    session.wait_until("the guide framed", lambda: title_bar(session, guide) > 0)
    left, top, width, height = geometry(session, guide)

    def first_picture():
        # The meadow of the first screenshot, in the guide's window (the main window is behind).
        frame = session.shot()
        return any(frame.pixel(x, y) == MEADOW
                   for y in range(top, top + height, 4) for x in range(left, left + width, 8))
    session.wait_until("the guide's first picture", first_picture)
    session.input.focus_window(guide)
    session.input.key("Escape")
    session.wait_until("the guide closed", lambda: not session.input.window_ids(GUIDE_TITLE))
    quit_program(session)


def starts_as_the_layout(session):
    wid = wait_mode(session, full=True)
    expect_inside(session, wid)
    quit_program(session)
    with open(os.path.join(session.artifacts, f"{session.name}.log")) as log:
        said = [line for line in log if line.startswith("bowshot: settings:")]
    expect(len(said) == 1, f"the program said {said} about its settings, not one line")


def lab_default_window(session):
    wait_mode(session, full=False)
    quit_program(session)


def main():
    args = prepare(tools=("openbox", "xprop"))
    config = tempfile.mkdtemp(prefix="bowshot-window-")
    try:
        own = {"XDG_CONFIG_HOME": config}
        options = dict(screen=SCREEN, zoom=None, window_manager=True, environment=own)
        run_session(args, in_a_window, "window", arguments=["--window"], **options)
        run_session(args, shrunk_screen, "window-shrunk-screen", arguments=["--window"],
                    **dict(options, environment={"XDG_CONFIG_HOME": os.path.join(config, "shrunk")}))
        # The command line's choices last for their run: the next plain start is fitted to the
        # whole screen again.
        once = os.path.join(config, "once")
        run_session(args, zoom_for_one_run, "window-zoom-once", arguments=["--zoom", "0.8", "--window"],
                    **dict(options, environment={"XDG_CONFIG_HOME": once}))
        kept = os.path.join(once, "bowshot", "bowshot.conf")
        text = open(kept).read() if os.path.exists(kept) else ""
        if "Zoom" in text or "FullScreen=false" in text:
            raise SystemExit(f"the command line's choices were kept for later runs: {text!r}")
        run_session(args, remembered_full_screen, "window-remembered-full", **options)
        run_session(args, remembered_window_and_guide, "window-remembered", **options)
        for name, text in (("zoom-1e9", "[Window]\nZoom=1e9\nFullScreen=sideways\n"),
                           ("malformed", "[Window\nFullScreen=false\n\x01\x02")):
            folder = os.path.join(config, name)
            os.makedirs(os.path.join(folder, "bowshot"))
            with open(os.path.join(folder, "bowshot", "bowshot.conf"), "w") as conf:
                conf.write(text)
            run_session(args, starts_as_the_layout, f"window-settings-{name}",
                        **dict(options, environment={"XDG_CONFIG_HOME": folder}))
        # A lab's defaults (/etc/xdg/bowshot/bowshot.conf, here the first of XDG_CONFIG_DIRS)
        # for a user who has no settings of their own.
        lab = os.path.join(config, "lab")
        os.makedirs(os.path.join(lab, "bowshot"))
        with open(os.path.join(lab, "bowshot", "bowshot.conf"), "w") as conf:
            conf.write("[Window]\nFullScreen=false\n")
        run_session(args, lab_default_window, "window-lab-default",
                    **dict(options, environment={"XDG_CONFIG_HOME": os.path.join(config, "none"),
                                                 "XDG_CONFIG_DIRS": lab}))
    finally:
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
