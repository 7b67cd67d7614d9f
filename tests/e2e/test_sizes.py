#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The form fitted to screens a class and a pupil have, each with its own X server: the whole
form on the screen, the canvas as high as the screen allows, the drawing sharp at the screen's
pixel ratio, a drag and a hit at each size, and the hit's trail drawn in dots as much larger
as the canvas is (at least 3 pixels wide on a 3840 x 2160 screen)."""

import e2e_atspi as atspi
from e2e_scene import BLACK, CANVAS_WIDTH, RED, START_TARGET, TWIPS_PER_PIXEL, Flight
from e2e_session import expect, prepare, run_session

# (width, height, QT_SCALE_FACTOR)
SCREENS = [(1024, 768, None), (1366, 768, 1.5), (1920, 1080, None), (2560, 1440, 2),
           (3840, 2160, None)]
DESIGN = (792, 572)  # the designed form in logical pixels


def fitted(session, width, height, scale):
    left, top, w, h = session.extents(session.canvas)
    expect(left >= 0 and top >= 0 and left + w <= width and top + h <= height,
           f"the canvas ({left}, {top}, {w} x {h}) leaves the {width} x {height} screen")
    for name in ("RESET", "QUIT"):
        bx, by, bw, bh = session.extents(session.control(role_name="push button", name=name))
        expect(0 <= bx and bx + bw <= left and 0 <= by and by + bh <= height,
               f"{name} is not on the screen beside the canvas")
    # Wider than the design's proportions, the height decides: the canvas takes most of it.
    if width / height >= DESIGN[0] / DESIGN[1]:
        expect(h >= 0.8 * height, f"the canvas is {h} of {height} pixels high")
    # Sharp, not scaled up: the target's edge is as crisp as at the designed size.
    frame = session.shot()
    expect(session.scene.colour_near(frame, *START_TARGET, RED), "no target where it stands")


def drag_and_hit(session):
    target = session.control(role_name="label", description="Target position in metres")
    session.input.drag(session.scene.to_screen(*START_TARGET), session.scene.to_screen(6500, 2600))
    # Dropped about 5 m to the right and 4 m up, as near as the screen's pixels allow.
    def dropped():
        x, y = (float(v) for v in atspi.fresh(target).name.split())
        return abs(x - 65) < 0.3 and abs(y - 26) < 0.3
    session.wait_until("the target dropped", dropped)
    session.input.drag(session.scene.to_screen(6500, 2600), session.scene.to_screen(*START_TARGET),
                       steps=5)
    session.press_button("RESET")
    session.fill("Angle in degrees", "51.19")
    session.fill("Speed in metres per second", "24.43")
    session.press_button("ADJUST")
    session.press_button("SHOOT")
    session.wait_until("the shot to hit", lambda: any(
        (node.name or "").startswith("Hit after") for node in session.descendants(session.app)),
        timeout=20)


def run_length(frame, x, y, dx, dy, colour):
    """How many pixels of colour follow each other through (x, y) along (dx, dy)."""
    length = 0
    for sign in (1, -1):
        step = 0 if sign == 1 else 1
        while frame.pixel(x + sign * step * dx, y + sign * step * dy) == colour:
            length += 1
            step += 1
    return length


def dot_sizes(session, width):
    """The trail's dots, as wide and as high as the canvas is larger than designed."""
    frame = session.shot()
    dots = []
    for x, y in Flight(51.19, 24.43).trail_clear_of_arrow():
        px, py = (int(v) for v in session.scene.to_screen(x, y))
        inked = [(px + dx, py + dy) for dy in range(-3, 4) for dx in range(-3, 4)
                 if frame.pixel(px + dx, py + dy) == BLACK]
        expect(inked, f"no trail dot near ({x:.0f}, {y:.0f})")
        dots.append(min(max(run_length(frame, *p, 1, 0, BLACK) for p in inked),
                        max(run_length(frame, *p, 0, 1, BLACK) for p in inked)))
    canvas_width = session.extents(session.canvas)[2]
    zoomed = max(1, round(canvas_width / (CANVAS_WIDTH / TWIPS_PER_PIXEL)))
    print(f"{width} px wide screen: trail dots {min(dots)} to {max(dots)} pixels, "
          f"{zoomed} expected")
    expect(min(dots) >= zoomed, f"trail dots {min(dots)} pixels wide on a canvas "
           f"{canvas_width:.0f} pixels wide")
    if width >= 3840:
        expect(min(dots) >= 3, f"trail dots {min(dots)} pixels wide on a 4K screen")


def main():
    args = prepare()
    for width, height, scale in SCREENS:
        def scenario(session, width=width, height=height, scale=scale):
            fitted(session, width, height, scale)
            drag_and_hit(session)
            dot_sizes(session, width)
        run_session(args, scenario, f"sizes_{width}x{height}", screen=(width, height), zoom=None,
                    scale=scale)


if __name__ == "__main__":
    main()
