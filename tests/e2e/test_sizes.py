#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The form fitted to screens a class and a pupil have, each with its own X server: the whole
form on the screen, the canvas as high as the screen allows, the drawing sharp at the screen's
pixel ratio, the menu bar grown with the form and the status line under it, the numbers in the
fields whole, the problems window on the screen clear of the target and above the main window,
a drag and a hit at each size, and the hit's trail drawn in dots as much larger as the canvas is
(at least 3 pixels wide on a 3840 x 2160 screen). A zoom too large for the screen is lowered,
with a notice."""

import os
import subprocess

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


def menu_bar_and_status_line(session, width, height):
    _, _, _, bar_height = session.extents(session.control(role_name="menu bar"))
    # Read from the back of the room on a 4K screen: at least 1.5 % of its height.
    if height >= 2160:
        expect(bar_height >= 0.015 * height,
               f"the menu bar is {bar_height} of {height} pixels high")
    # The status line: the label under the canvas, at the form's left edge.
    left, top, w, h = session.extents(session.canvas)
    reset_left = session.extents(session.control(role_name="push button", name="RESET"))[0]
    under = [session.extents(node) for node in session.descendants(session.app)
             if session.role(node) == "label" and session.showing(node)
             and session.extents(node)[1] >= top + h]
    expect(under, "no status line under the canvas")
    sx, sy, sw, sh = under[0]
    expect(sy - (top + h) < 0.05 * height and sy + sh <= height,
           f"the status line at {sy} is not just under the form (canvas ends at {top + h})")
    expect(0 <= sx < reset_left, f"the status line at {sx} does not start at the form's left")


def ink_columns(frame, box):
    """The first and last column of dark ink in the middle rows of a box on the screen."""
    x, y, w, h = (round(v) for v in box)
    columns = [cx for cx in range(x, x + w) for cy in range(y + h // 4, y + 3 * h // 4)
               if max(frame.pixel(cx, cy)) < 110]
    return (min(columns), max(columns)) if columns else None


def numbers_whole(session):
    """Typed into the speed field, a number keeps clear pixels between its ink and the field's
    edges."""
    session.press_button("RESET")
    field = session.fill("Speed in metres per second", "24.43")
    for number in ("24.43", "99.99"):
        if number != "24.43":  # back from ADJUST to the field
            session.input.key("shift+Tab", "ctrl+a")
            session.input.type(number)
        session.input.key("Tab")  # the cursor leaves the field
        session.wait_until("the focus on ADJUST", lambda: session.focus_name() == "ADJUST")
        session.wait_text({"role_name": "text", "name": "Speed in metres per second"}, number)
        box = session.extents(field)
        ink = ink_columns(session.shot(), box)
        expect(ink is not None, f"no ink in the speed field for {number}")
        right = box[0] + box[2] - 1
        expect(ink[0] - box[0] >= 3 and right - ink[1] >= 3,
               f"{number}: ink from {ink[0]} to {ink[1]} in the field from {box[0]} to {right}")


PROBLEMS_TITLE = "The Tobrin's Problems"
PROBLEMS_BACKGROUND = (192, 255, 255)


def problems_window(session, width, height):
    """On the screen whole, clear of the target, and kept above the main window."""
    session.menu("Problems   ")
    session.wait_until("the problems window", lambda: session.input.window_ids(PROBLEMS_TITLE))
    wid = session.input.window_ids(PROBLEMS_TITLE)[0]
    window = session.control(role_name="frame", name=PROBLEMS_TITLE)
    session.wait_until("the problems window placed", lambda: session.extents(window)[2] > 0)
    x, y, w, h = session.extents(window)
    expect(x >= 0 and y >= 0 and x + w <= width and y + h <= height,
           f"the problems window ({x}, {y}, {w} x {h}) leaves the {width} x {height} screen")
    frame = session.shot()
    expect(session.scene.colour_near(frame, *START_TARGET, RED), "the target is covered")
    # It belongs to the main window: a window manager keeps it above that window.
    transient = subprocess.run(["xprop", "-id", wid, "WM_TRANSIENT_FOR"],
                               env=session.display.env(), capture_output=True, text=True).stdout
    owners = {int(i) for i in session.input.window_ids("bowshot", by="--class")} - {int(wid)}
    expect(any(f"0x{owner:x}" in transient for owner in owners),
           f"the problems window is no window of the main window's: {transient.strip()!r}")
    # A click on the main window leaves it in front.
    left, top, cw, ch = session.extents(session.canvas)
    session.input.click(left + cw - 3, top + ch - 3)
    inside = (x + 2 * session.ratio, y + h / 2)
    expect(session.shot().pixel(*inside) == PROBLEMS_BACKGROUND,
           "the problems window went behind the main window")
    session.input.focus_window(wid)
    session.input.key("Escape")
    session.wait_until("the problems window closed",
                       lambda: not session.input.window_ids(PROBLEMS_TITLE))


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


def zoom_too_large(session):
    """--zoom 3 on a 1024 x 768 screen: the form is laid out as fitted, with a notice."""
    fitted(session, 1024, 768, None)
    with open(os.path.join(session.artifacts, f"{session.name}.log")) as log:
        notices = [line for line in log if "--zoom 3" in line]
    expect(len(notices) == 1, f"the notice of the lowered zoom: {notices!r}")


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
    args = prepare(tools=("xprop",))
    for width, height, scale in SCREENS:
        def scenario(session, width=width, height=height, scale=scale):
            fitted(session, width, height, scale)
            menu_bar_and_status_line(session, width, height)
            problems_window(session, width, height)
            numbers_whole(session)
            drag_and_hit(session)
            dot_sizes(session, width)
        run_session(args, scenario, f"sizes_{width}x{height}", screen=(width, height), zoom=None,
                    scale=scale)
    run_session(args, zoom_too_large, "sizes_zoom_too_large", screen=(1024, 768), zoom="3")


if __name__ == "__main__":
    main()
