#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""RESET fills the read-outs; typed inputs turn a comma into a period; an edit withdraws SHOOT;
during a flight the arrow-head read-out follows the arrow and keeps where it came down."""

import time

from e2e_session import expect, run

ARROW_HEAD = {"role_name": "label", "description": "Arrow-head position in metres"}
TARGET = {"role_name": "label", "description": "Target position in metres"}
ANGLE = {"role_name": "text", "name": "Angle in degrees"}
SPEED = {"role_name": "text", "name": "Speed in metres per second"}


def readouts(session):
    expect(session.label_text(ARROW_HEAD["description"]) == "11.05   11.25",
           "the arrow-head read-out does not show its designed text at start-up")
    expect(session.label_text(TARGET["description"]) != "60.00  22.00",
           "the target read-out is filled before RESET")
    adjust = session.control(role_name="push button", name="ADJUST")
    expect(not session.enabled(adjust), "ADJUST is enabled before RESET")

    session.press_button("RESET")
    session.wait_text(ARROW_HEAD, "11.05  11.25")
    session.wait_text(TARGET, "60.00  22.00")
    expect(session.enabled(adjust), "ADJUST is still disabled after RESET")

    session.fill(ANGLE["name"], "22,5")
    session.wait_text(ANGLE, "22.5")
    session.fill(SPEED["name"], "1,5,0")
    session.wait_text(SPEED, "1.5.0")

    session.press_button("ADJUST")
    shoot = session.control(role_name="push button", name="SHOOT")
    session.wait_until("SHOOT enabled after ADJUST", lambda: session.enabled(shoot))
    session.fill(SPEED["name"], "30")
    session.wait_until("SHOOT withdrawn by an edit", lambda: not session.enabled(shoot))

    # The default shot takes 3.54 s: the read-out is read again and again meanwhile.
    session.fill(ANGLE["name"], "45")
    session.fill(SPEED["name"], "20")
    session.press_button("ADJUST")
    session.wait_until("SHOOT enabled after ADJUST", lambda: session.enabled(shoot))
    session.press_button("SHOOT")
    seen, end = [], time.monotonic() + 20
    while time.monotonic() < end:
        seen.append(session.label_text(ARROW_HEAD["description"]))
        if seen[-1].startswith("61.11  -"):
            break
    expect(seen[-1].startswith("61.11  -"), f"the read-out did not end where the arrow came "
           f"down: {seen[-1]!r}")
    mid_flight = [text for text in seen[:-1] if text not in ("11.05  11.25", seen[-1])]
    expect(mid_flight, f"the read-out never named the arrow in flight: {seen}")
    time.sleep(0.5)
    expect(session.label_text(ARROW_HEAD["description"]) == seen[-1],
           "the read-out did not keep the place where the flight ended")


if __name__ == "__main__":
    run(readouts)
