#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""A screen-reader session over AT-SPI: every control is there with its name, the keyboard focus
runs through the inputs and buttons in the order of the layout, and the canvas describes the
scene and follows it."""

import e2e_atspi as atspi
from e2e_session import expect, run

BUTTONS = ["RESET", "ADJUST", "SHOOT", "QUIT"]
FIELDS = {"Angle in degrees": "45", "Speed in metres per second": "20"}
LABELS = ["Angle ", "V [m/s]", "Arrow-Head", "11.05   11.25", "Target"]
MENU_ITEMS = ["Problems   ", "Solutions   ", "Geometry", "Initial Velocity (Problem 1)",
              "Best Angle (Problem 2)", "Possible Angles (Problem 3)", "Velocity Diagram   "]
READ_ALOUD = {"push button", "text", "label", "menu item", "canvas"}
START = ("Arrow head at 11.05 m, 11.25 m. Target at 60.00 m, 22.00 m. "
         "The arrow is on the bow.")
FOCUS_ORDER = ["RESET", "Angle in degrees", "Speed in metres per second", "ADJUST", "QUIT",
               "Scene", "RESET"]
MESSAGE_LINE = {"role_name": "label", "description": "Message of the worked solution"}


def every_control_named(session):
    session.control(role_name="frame", name="bowshot")
    for caption in BUTTONS:
        session.control(role_name="push button", name=caption)
    for name, value in FIELDS.items():
        expect(session.text(session.control(role_name="text", name=name)) == value,
               f"the field {name!r} does not read {value!r}")
    for caption in LABELS:
        session.control(role_name="label", name=caption)
    for caption in MENU_ITEMS:
        session.control(role_name="menu item", name=caption)
    unnamed = [session.role(node) for node in session.descendants(session.app)
               if session.role(node) in READ_ALOUD and session.showing(node) and not node.name]
    expect(not unnamed, f"controls without a name: {unnamed}")
    on_canvas = [node for node in session.descendants(session.canvas)
                 if session.role(node) == "label"]
    # The layout's twelve (the message line, nine of the solutions, the drag's and the
    # pointer's), and the read-out of a dot of a trail.
    expect(len(on_canvas) == 13, f"{len(on_canvas)} labels on the canvas, not 13")
    expect(all(node.description for node in on_canvas), "a label on the canvas is not described")
    expect(session.role(session.canvas) == "canvas", "the scene is not announced as a canvas")
    expect(session.description() == START, f"the scene reads {session.description()!r}")
    # The empty target read-out is not read by the title of its frame.
    target = session.control(role_name="label", description="Target position in metres")
    expect(target.name == "not yet shown", f"the empty target read-out reads {target.name!r}")


def focus_order(session):
    session.press_button("RESET")
    session.wait_until("RESET to take the focus", lambda: session.focus_name() == "RESET")
    heard = ["RESET"]
    for _ in FOCUS_ORDER[1:]:
        session.input.key("Tab")
        heard.append(session.next_focus(heard[-1]))
    expect(heard == FOCUS_ORDER, f"the focus ran {heard}")

    session.input.key("shift+Tab", "shift+Tab", "shift+Tab")
    session.wait_until("ADJUST to take the focus back", lambda: session.focus_name() == "ADJUST")
    session.input.key("space")
    session.wait_until("SHOOT to take the focus after ADJUST",
                       lambda: session.focus_name() == "SHOOT")


def scene_followed(session):
    session.menu("Solutions   ", "Geometry")
    session.menu("Solutions   ", "Best Angle (Problem 2)")
    line = session.control(**MESSAGE_LINE)
    session.wait_until("the message line shown", lambda: session.showing(line) and line.name)
    spoken = " ".join(session.text(line).split("\n"))
    session.wait_until("the scene description to read the message",
                       lambda: session.description().endswith(" Message: " + spoken))
    session.press_button("RESET")
    session.wait_until("the message to leave the scene description",
                       lambda: session.description() == START)


def outcome_announced(session):
    """The focused control's description carries the status line, which a screen reader reads
    out when it changes: the outcome of a shot arrives as such an event from the button that has
    the focus after the shot."""
    events = atspi.Events("object:property-change:accessible-description")
    try:
        session.press_button("RESET")
        session.press_button("ADJUST")
        session.wait_until("SHOOT to take the focus", lambda: session.focus_name() == "SHOOT")
        session.input.key("space")

        def outcome():
            return [e for e in events.pump() if e[0] == "push button" and e[1] == "RESET"
                    and str(e[2]).startswith("Missed: the arrow passed 20.50 m below the target")]
        session.wait_until("the outcome of the shot to be announced", outcome, timeout=20)
        expect(session.focus_name() == "RESET", "the focus is not on RESET after the shot")
    finally:
        events.close()


def screen_reader(session):
    every_control_named(session)
    focus_order(session)
    scene_followed(session)
    outcome_announced(session)


if __name__ == "__main__":
    run(screen_reader)
