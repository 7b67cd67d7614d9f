#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""Screenshots of the real program for the guide (docs/guide.md), taken on a private Xvfb
screen: the window at the start, after a hit, the Geometry solution, the velocity diagram and
the problems window. Written as PNG files into the --artifacts folder (scripts/screenshots.sh
writes them to docs/images/); ends with an error when an image that the guide names was not
made, so that the guide and the script stay together."""

import os
import re

from e2e_session import expect, run

GUIDE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "guide.md")
SOLUTIONS = "Solutions   "
HIT_ANGLE, HIT_SPEED = "51.19", "24.43"
HORIZONTAL = {"role_name": "label",
              "description": "Horizontal distance from the arrow head to the target in metres"}
INITIAL_VELOCITY = {"role_name": "label", "description": "Initial velocity"}
PROBLEMS_TITLE = "The Tobrin's Problems"


def save(session, name):
    session.shot().save_png(os.path.join(session.artifacts, f"{name}.png"))


def screenshots(session):
    save(session, "start")

    session.press_button("RESET")
    session.fill("Angle in degrees", HIT_ANGLE)
    session.fill("Speed in metres per second", HIT_SPEED)
    session.press_button("ADJUST")
    session.press_button("SHOOT")
    session.wait_until("the hit", lambda: "The last shot hit the target." in session.description(),
                       timeout=30)
    session.wait_until("RESET enabled after the celebration", lambda: session.enabled(
        session.control(role_name="push button", name="RESET")), timeout=30)
    save(session, "hit")

    session.press_button("RESET")
    session.press_button("ADJUST")
    session.menu(SOLUTIONS, "Geometry")
    session.wait_until("the construction's lengths",
                       lambda: session.showing(session.control(**HORIZONTAL)))
    save(session, "geometry")

    session.menu("Velocity Diagram   ")
    session.wait_until("the velocity diagram",
                       lambda: session.showing(session.control(**INITIAL_VELOCITY)))
    save(session, "velocity-diagram")

    session.menu("Problems   ")
    session.wait_until("the problems window on the screen",
                       lambda: session.input.window_ids(PROBLEMS_TITLE))
    save(session, "problems")

    with open(GUIDE) as guide:
        named = set(re.findall(r"\]\(images/([^)]+)\.png\)", guide.read()))
    made = {f[:-4] for f in os.listdir(session.artifacts) if f.endswith(".png")}
    expect(named, "the guide names no screenshot")
    expect(named <= made, f"the guide names screenshots this script does not make: {named - made}")


if __name__ == "__main__":
    run(screenshots, zoom=None)  # the window as a pupil sees it: fitted to the screen
