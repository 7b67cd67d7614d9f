#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""ADJUST turns the arrow to the typed angle: its shaft is seen along that angle, and no longer
along the angle aimed before."""

from e2e_scene import BLACK, arrow_body
from e2e_session import expect, run


def shaft_shown(session, frame, angle):
    return session.scene.share_near(frame, arrow_body(angle), BLACK)


def aim_at(session, angle):
    session.fill("Angle in degrees", str(angle))
    session.press_button("ADJUST")
    session.wait_until(f"the arrow aimed at {angle} degrees",
                       lambda: shaft_shown(session, session.shot(), angle) == 1.0)


def aim(session):
    start = session.shot()
    expect(shaft_shown(session, start, 0) == 1.0, "the arrow does not lie level at start-up")
    expect(shaft_shown(session, start, 30) < 0.5, "a 30 degree shaft is seen before any aim")

    session.press_button("RESET")
    aim_at(session, 30)
    frame = session.shot()
    expect(shaft_shown(session, frame, 0) < 0.5, "the level arrow is still seen after ADJUST")
    expect(shaft_shown(session, frame, 60) < 0.5, "a 60 degree shaft is seen at 30 degrees")

    aim_at(session, 60)
    expect(shaft_shown(session, session.shot(), 30) < 0.5,
           "the 30 degree shaft is still seen after aiming at 60 degrees")


if __name__ == "__main__":
    run(aim)
