#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The target follows the mouse: pressed on the red disc, moved and released, it is redrawn at
the new place and the target read-out follows (one decimal while moving, two after the drop).
A press off the target shows the pointer's coordinates only while the button is down."""

from e2e_scene import RED, START_TARGET, TWIPS_PER_PIXEL
from e2e_session import expect, run

TARGET = {"role_name": "label", "description": "Target position in metres"}
POINTER = {"role_name": "label", "description": "Pointer position in metres"}
DROP = (7500, 3600)  # on whole pixels of the canvas, so the mouse can reach it exactly
OFF_TARGET = (3000, 4500)


def disc_shown(session, frame, centre):
    """The red disc with its pole, checked at points inside the disc and on the pole."""
    x, y = centre
    points = [(x, y), (x - 45, y), (x + 45, y), (x, y + 45), (x, y - 45), (x, y / 2)]
    return session.scene.share_near(frame, points, RED, reach=0)


def drag(session):
    session.press_button("RESET")
    session.wait_text(TARGET, "60.00  22.00")
    expect(disc_shown(session, session.shot(), START_TARGET) == 1.0,
           "the target is not seen at its start place")
    expect(disc_shown(session, session.shot(), DROP) == 0.0, "a target is seen at the drop place")

    # A press one pixel off the centre picks the target up.
    x, y = START_TARGET
    session.input.press(*session.scene.to_screen(x + TWIPS_PER_PIXEL, y))
    session.input.move(*session.scene.to_screen(7000, 3000))
    session.input.move(*session.scene.to_screen(*DROP))
    session.wait_text(TARGET, "75.0  36.0")
    session.wait_until("the target to follow the pointer before the drop",
                       lambda: disc_shown(session, session.shot(), DROP) == 1.0)
    session.input.release()
    session.wait_text(TARGET, "75.00  36.00")
    frame = session.shot()
    expect(disc_shown(session, frame, DROP) == 1.0, "the target is not seen where it was dropped")
    expect(disc_shown(session, frame, START_TARGET) == 0.0,
           "the target is still seen at its start place")
    session.wait_until("the screen reader to hear of the new place",
                       lambda: "Target at 75.00 m, 36.00 m." in session.description())

    session.input.press(*session.scene.to_screen(*OFF_TARGET))
    session.wait_text(POINTER, "( 30.0 ; 45.0 )")
    expect(session.showing(session.control(**POINTER)), "the pointer read-out is hidden")
    session.input.release()
    session.wait_until("the pointer read-out hidden after the release",
                       lambda: not session.showing(session.control(**POINTER)))
    expect(session.label_text(TARGET["description"]) == "75.00  36.00",
           "a press off the target moved it")


if __name__ == "__main__":
    run(drag)
