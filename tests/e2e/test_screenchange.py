#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""A change of the screen keeps the picture: with the construction of Geometry on the canvas,
the screen goes from 1280 x 1024 to 1024 x 768 and back, as when a projector is plugged in and
out. After each change the form fits the new screen, the construction's grey lines stand where
they stood in the scene and its five lengths beside them, none in the canvas's corner."""

import e2e_x11
from e2e_session import expect, prepare, run_session
from e2e_scene import Scene

SOLUTIONS = "Solutions   "
GREY = (190, 190, 190)
LENGTHS = ["Horizontal distance from the arrow head to the target in metres",
           "Vertical distance from the arrow head to the target in metres",
           "Drop from the aim point to the target in metres",
           "Length of the aim line in metres",
           "Direct distance from the arrow head to the target in metres"]
SCREENS = [(1024, 768), (1280, 1024)]


def grey_places(session, count=40):
    """Scene points, spread over the construction, where the screen shows its grey."""
    frame = session.shot()
    left, top, width, height = (int(v) for v in session.extents(session.canvas))
    found = [session.scene.from_screen(x + 0.5, y + 0.5)
             for y in range(top, top + height) for x in range(left, left + width)
             if frame.pixel(x, y) == GREY]
    expect(len(found) >= count, f"only {len(found)} grey pixels of the construction")
    return [found[len(found) * i // count] for i in range(count)]


def label_places(session):
    """The scene point of each length's upper-left corner."""
    places = []
    for description in LENGTHS:
        node = session.control(role_name="label", description=description)
        expect(session.showing(node), f"{description!r} is not shown")
        x, y, _, _ = session.extents(node)
        places.append(session.scene.from_screen(x, y))
    return places


def follow_canvas(session, old_width):
    """Waits for the canvas to take its size on the new screen and maps the scene onto it."""
    def moved():
        box = session.extents(session.canvas)
        return box if abs(box[2] - old_width) > 10 else None
    session.wait_until("the canvas to take the new screen's size", moved)
    session.scene = Scene(*session.extents(session.canvas))


def screen_change(session):
    session.press_button("RESET")
    session.press_button("ADJUST")
    session.menu(SOLUTIONS, "Geometry")
    session.wait_text({"role_name": "label", "description": LENGTHS[0]}, "48.95")
    construction = grey_places(session)
    labels = label_places(session)
    resizer = e2e_x11.ScreenResizer(session.display)
    try:
        for width, height in SCREENS:
            before, old_width = session.scene, session.extents(session.canvas)[2]
            resizer.resize(width, height)
            follow_canvas(session, old_width)
            share = []

            def shown():
                share.append(session.scene.share_near(session.shot(), construction, GREY, 2))
                return share[-1] >= 0.85
            try:
                session.wait_until(f"the construction on the {width} x {height} screen", shown)
            except Exception:
                raise AssertionError(f"{share[-1]:.0%} of the construction shown at "
                                     f"{width} x {height}") from None
            # Each place was rounded to a whole pixel on either screen.
            slack = 2 / before.per_unit_x + 2 / session.scene.per_unit_x
            for description, (x, y), (nx, ny) in zip(LENGTHS, labels, label_places(session)):
                expect(abs(nx - x) <= slack and abs(ny - y) <= slack,
                       f"{description!r} moved from ({x:.0f}, {y:.0f}) to ({nx:.0f}, {ny:.0f})"
                       f" at {width} x {height}")
            session.save_screen(f"{width}x{height}")
    finally:
        resizer.close()


def main():
    args = prepare()
    run_session(args, screen_change, "screenchange", screen=SCREENS[-1], zoom=None)


if __name__ == "__main__":
    main()
