#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The menus opened with the mouse: Solutions > Geometry writes the lengths of the construction;
Velocity Diagram draws the initial velocity from the arrow head and writes its magnitude;
Solutions > Possible Angles with too low a speed brings up the message box, answered with
Return; Problems opens the problem statements window; QUIT ends the program with status 0."""

import math

from e2e_scene import HEAD_HOME, PI, along
from e2e_session import expect, run

SOLUTIONS = "Solutions   "
HORIZONTAL = {"role_name": "label",
              "description": "Horizontal distance from the arrow head to the target in metres"}
MESSAGE = "The initial velocity must be at least 24.43 m/s."
PROBLEMS_TITLE = "The Tobrin's Problems"
PROBLEM1 = "Problem 1 (general problem)"
PROBLEM1_TEXT = ("The Tobrin has to adjust the initial velocity (angle and speed v)"
                 " of his arrow in order to hit the target.")
INITIAL_VELOCITY = {"role_name": "label", "description": "Initial velocity"}
VECTOR_GREY = (120, 120, 120)
# The initial velocity at the default 45 degrees, drawn 1500 units long from the arrow head.
VI_TIP = (HEAD_HOME[0] + 1500 * math.cos(PI / 4), HEAD_HOME[1] + 1500 * math.sin(PI / 4))
VI_SHAFT = along(HEAD_HOME, VI_TIP, [0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8])


def geometry(session):
    geometry_item = session.control(role_name="menu item", name="Geometry")
    expect(not session.enabled(geometry_item), "Geometry is enabled before ADJUST")
    session.press_button("RESET")
    session.press_button("ADJUST")
    session.wait_until("Geometry enabled after ADJUST", lambda: session.enabled(geometry_item))
    expect(not session.showing(session.control(**HORIZONTAL)),
           "the horizontal distance is shown before Geometry")
    session.menu(SOLUTIONS, "Geometry")
    session.wait_text(HORIZONTAL, "48.95")
    session.wait_until("the horizontal distance shown",
                       lambda: session.showing(session.control(**HORIZONTAL)))


def velocity_diagram(session):
    expect(session.scene.share_near(session.shot(), VI_SHAFT, VECTOR_GREY) == 0.0,
           "the initial velocity is drawn before it is asked for")
    session.menu("Velocity Diagram   ")
    session.wait_text(INITIAL_VELOCITY, "Vi = 20.0 m/s")
    session.wait_until("the initial velocity drawn from the arrow head", lambda: (
        session.scene.share_near(session.shot(), VI_SHAFT, VECTOR_GREY) == 1.0))


def message_box(session):
    # The main window is titled bowshot as well; the box is one more window of that title.
    before = len(session.input.window_ids("bowshot"))
    session.menu(SOLUTIONS, "Possible Angles (Problem 3)")
    alert = session.control(role_name="alert")
    texts = [session.text(node) for node in session.descendants(alert)]
    expect(MESSAGE in texts, f"the message box reads {texts!r}")
    expect(len(session.input.window_ids("bowshot")) == before + 1,
           "no message box titled bowshot on the screen")
    session.input.key("Return")
    session.wait_until("the message box to close",
                       lambda: len(session.input.window_ids("bowshot")) == before)
    expect(session.process.poll() is None, "the program ended with the message box")


def problems(session):
    expect(not session.input.window_ids(PROBLEMS_TITLE), "the problems are open before asked for")
    session.menu("Problems   ")
    window = session.control(role_name="frame", name=PROBLEMS_TITLE)
    lines = [session.text(node).split("\n") for node in session.descendants(window)
             if session.role(node) == "label"]
    expect(lines and lines[0][:2] == [PROBLEM1, PROBLEM1_TEXT],
           f"the problems window reads {lines!r}")
    session.wait_until("the problems window on the screen",
                       lambda: session.input.window_ids(PROBLEMS_TITLE))
    # Moved aside, as by its title bar.
    session.input.move_window(session.input.window_ids(PROBLEMS_TITLE)[0], 400, 340)


def menus(session):
    geometry(session)
    velocity_diagram(session)
    message_box(session)
    problems(session)
    session.press_button("QUIT")
    expect(session.wait_exit() == 0, "QUIT did not end the program with status 0")


if __name__ == "__main__":
    run(menus)
