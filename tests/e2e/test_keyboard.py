#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""A pupil with the keyboard alone, no pointer at all: Tab to the fields, type, Enter, Space on
SHOOT; after the shot the focus is on RESET (Space twice never ends the program); the menus
through Alt and the arrow keys; the target moved with the arrow keys to 80 m, 50 m exactly and
hit with the angle that Possible Angles (Problem 3) works out. The status line says each time
what happened.

Keys that must not end the lesson: an arrow key on SHOOT after ADJUST, then Space, shoots and
the program goes on; Enter held in a field presses ADJUST once, not SHOOT and RESET after it."""

import re

from e2e_session import expect, prepare, run_session


def status(session):
    """The status line under the form."""
    for node in session.descendants(session.app):
        if session.role(node) == "label" and node.name and (
                node.name.startswith(("Press ", "Type ", "Hit ", "Missed", "The target",
                                      "Paused", "The angle field", "The speed field",
                                      "The arrow is in flight", "Construction:"))):
            return node.name
    return None


def wait_status(session, start):
    session.wait_until(f"the status line to begin {start!r}",
                       lambda: (status(session) or "").startswith(start), timeout=20)


def wait_focus(session, name):
    session.wait_until(f"{name} to have the focus", lambda: session.focus_name() == name)


def aim_and_shoot(session, angle, speed):
    """From RESET with the focus: Enter, Tab to the fields, type, Enter (ADJUST), Space."""
    key = session.input.key
    key("Return")
    wait_status(session, "Type an angle and a speed")
    key("Tab", "ctrl+a")
    session.input.type(angle)
    key("Tab", "ctrl+a")
    session.input.type(speed)
    key("Return")
    wait_focus(session, "SHOOT")
    wait_status(session, "Press SHOOT to fire")
    key("space")


def keyboard_alone(session):
    window = session.input.window_ids("bowshot", by="--class")[0]
    session.input.focus_window(window)
    wait_focus(session, "RESET")
    expect(status(session) == "Press RESET to begin.", f"the status line reads {status(session)!r}")

    aim_and_shoot(session, "45", "20")
    # The miss is told against the target.
    wait_status(session, "Missed: the arrow passed 20.50 m below the target and came down at "
                         "61.11 m after 3.54 s. Highest point: 21.45 m. Press RESET")
    wait_focus(session, "RESET")
    # Space twice after a shot: RESET, and the program goes on.
    session.input.key("space", "space")
    wait_status(session, "Type an angle and a speed")
    expect(session.process.poll() is None, "the program ended")

    # The target, reached after QUIT, moves by 0.5 m with each arrow key.
    key = session.input.key
    key("Tab", "Tab", "Tab", "Tab", "Tab")
    wait_focus(session, "Scene")
    key(*(["Right"] * 40 + ["Up"] * 56))
    session.wait_text({"role_name": "label", "description": "Target position in metres"},
                      "80.00  50.00")
    wait_status(session, "The target has moved")

    # RESET, ADJUST at 40 m/s, then the construction and Problem 3 from the menu bar.
    key("Tab")
    wait_focus(session, "RESET")
    key("Return", "Tab", "ctrl+a")
    session.input.type("45")
    key("Tab", "ctrl+a")
    session.input.type("40")
    key("Return")
    wait_focus(session, "SHOOT")
    key("alt+s", "Return")  # Solutions, its first item: Geometry
    key("F10", "Right", "Down", "Down", "Down", "Down", "Return")  # Possible Angles
    message = {"role_name": "label", "description": "Message of the worked solution"}
    session.wait_until("the possible angles", lambda: session.text(
        session.control(**message)).startswith("Possible angles:"))
    angle = re.search(r"Possible angles: ([0-9.]+)", session.text(session.control(**message)))[1]

    key("Tab", "Tab", "Tab")  # from SHOOT: QUIT, Scene, RESET
    wait_focus(session, "RESET")
    aim_and_shoot(session, angle, "40")
    wait_status(session, "Hit after")
    wait_focus(session, "RESET")

    # The problem statements with Alt+P, closed with Escape.
    key("alt+p")
    session.wait_until("the problem statements shown",
                       lambda: session.input.window_ids("The Tobrin's Problems"))
    session.input.focus_window(session.input.window_ids("The Tobrin's Problems")[0])
    key("Escape")
    session.wait_until("the problem statements closed",
                       lambda: not session.input.window_ids("The Tobrin's Problems"))


def keys_end_nothing(session):
    window = session.input.window_ids("bowshot", by="--class")[0]
    session.input.focus_window(window)
    wait_focus(session, "RESET")
    key = session.input.key
    key("Return")
    wait_status(session, "Type an angle and a speed")
    key("Tab", "Tab")
    wait_focus(session, "Speed in metres per second")
    # The X server repeats a held key here: a held digit types it many times.
    key("ctrl+a", "BackSpace")
    session.input.hold("2", 1.0)
    speed = session.control(role_name="text", name="Speed in metres per second")
    repeated = len(session.text(speed))
    expect(repeated > 3, f"a held key typed {repeated} characters: the server does not repeat")

    # Held Enter in the field: ADJUST once, and SHOOT, which then has the focus, is not pressed.
    key("ctrl+a")
    session.input.type("20")
    session.input.hold("Return", 1.5)
    wait_focus(session, "SHOOT")
    wait_status(session, "Press SHOOT to fire")
    head = {"role_name": "label", "description": "Arrow-head position in metres"}
    expect(session.text(session.control(**head)) == "11.05  11.25",
           "the held Enter fired the arrow")

    # An arrow key on SHOOT moves nothing, and Space then shoots: the program goes on.
    key("Right")
    expect(session.next_focus("SHOOT", timeout=1.0) == "SHOOT", "Right took the focus from SHOOT")
    key("space")
    wait_status(session, "Missed")
    expect(session.process.poll() is None, "the program ended")


def main():
    args = prepare()
    # The form as it fits the screen.
    run_session(args, keyboard_alone, "keyboard_alone", zoom=None)
    run_session(args, keys_end_nothing, "keys_end_nothing", zoom=None)


if __name__ == "__main__":
    main()
