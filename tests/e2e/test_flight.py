#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""SHOOT at the best angle flies the arrow into the target: the screen shows the dotted trail of
that flight, the figure waves its bow (the bow line vanishes while the bow is raised and comes
back), and the screen reader hears that the shot hit."""

import time

from e2e_scene import BLACK, BLUE, SHOT_BODY, Flight, arrow_body
from e2e_session import expect, run

ANGLE, SPEED = "51.19", "24.43"
# The bow after the shot is a vertical line 135 units right of the body centre; raised, it
# stands 300 units higher. These two points are covered by one of the two only.
BOW_X = SHOT_BODY[0] + 135
LOWERED_ONLY = (BOW_X, SHOT_BODY[1] - 465)
RAISED_ONLY = (BOW_X, SHOT_BODY[1] + 450)
WAVE_LIMIT_S = 15.0


def bow_pose(session, frame):
    lowered = session.scene.colour_near(frame, *LOWERED_ONLY, BLUE)
    raised = session.scene.colour_near(frame, *RAISED_ONLY, BLUE)
    return {(True, False): "lowered", (False, True): "raised"}.get((lowered, raised), "other")


def watch_bow(session):
    """The poses of the bow, screenshot after screenshot, from the shot until the wave ends."""
    poses, end = [], time.monotonic() + WAVE_LIMIT_S
    last_raised = None
    while time.monotonic() < end:
        poses.append(bow_pose(session, session.shot()))
        if poses[-1] == "raised":
            last_raised = time.monotonic()
        elif last_raised is not None and time.monotonic() - last_raised > 0.6:
            break
    return poses


def flight(session):
    session.press_button("RESET")
    session.fill("Angle in degrees", ANGLE)
    session.fill("Speed in metres per second", SPEED)
    session.press_button("ADJUST")
    expect(bow_pose(session, session.shot()) == "other",
           "the bow stands as after a shot before SHOOT")

    session.press_button("SHOOT")
    poses = watch_bow(session)
    expect("raised" in poses, "the figure never raised its bow")
    expect(poses[0] == "lowered", f"the bow did not stand after the shot: {poses[0]}")
    expect(poses[-1] == "lowered", f"the bow did not come back down: {poses[-1]}")

    frame = session.shot()
    shot = Flight(float(ANGLE), float(SPEED))
    expect(shot.hit, "the test's own flight misses; its numbers are wrong")
    trail = shot.trail_clear_of_arrow()
    expect(len(trail) >= 10, "the test's own flight leaves too short a trail")
    expect(session.scene.share_near(frame, trail, BLACK) == 1.0,
           "the trail dots of the flight are missing")
    other_trail = Flight(45, 20).trail_clear_of_arrow()
    expect(session.scene.share_near(frame, other_trail, BLACK) < 0.2,
           "trail dots stand where this shot never flew")
    expect(session.scene.share_near(frame, arrow_body(float(ANGLE)), BLACK) < 0.5,
           "the arrow is still seen on the bow after the flight")
    session.wait_until("the screen reader to hear of the hit",
                       lambda: "The last shot hit the target." in session.description())


if __name__ == "__main__":
    run(flight)
