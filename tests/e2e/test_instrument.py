#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""The flight as a measuring instrument on the real window: with Keep Earlier Trails on, two
shots stay on the canvas after RESET; pointing at a dot shows its read-out; Ctrl+S writes a PNG
whose pixels are the canvas's on the screen; a save into a folder that takes no file says why
in one sentence and the program goes on."""

import os
import struct
import tempfile
import time
import zlib

from e2e_scene import Flight
from e2e_session import expect, run

KEPT = (120, 120, 120)  # the grey of kept trails
DOT_READOUT = "Time, place and velocity at a dot of a trail"


def land(session):
    """Waits until the shot in the air has come down (or hit) and the picture is at rest."""
    session.wait_until("the flight to begin",
                       lambda: "in flight" in session.description(), timeout=5)
    session.wait_until("the flight to end",
                       lambda: "in flight" not in session.description(), timeout=20)
    time.sleep(1.0)  # the celebration of a hit


def shoot(session, angle, speed):
    session.press_button("RESET")
    session.fill("Angle in degrees", angle)
    session.fill("Speed in metres per second", speed)
    session.press_button("ADJUST")
    session.press_button("SHOOT")
    land(session)


def read_png(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG without interlace."""
    with open(path, "rb") as f:
        data = f.read()
    expect(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    at, idat, width, height, kind = 8, b"", 0, 0, 0
    while at < len(data):
        length, chunk = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if chunk == b"IHDR":
            width, height, depth, kind = struct.unpack(">IIBB", body[:10])
            expect(depth == 8 and kind in (2, 6), f"{path}: depth {depth}, colour type {kind}")
        elif chunk == b"IDAT":
            idat += body
        at += 12 + length
    raw, channels = zlib.decompress(idat), 3 if kind == 2 else 4
    stride, rows, previous = width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + left) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + up) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind_of_filter == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def save_picture(session, path):
    """Ctrl+S, and the file dialog answered with path."""
    session.input.key("ctrl+s")
    dialog_field = session.control(role_name="text", name="File name:", timeout=10)
    session.wait_until("the file dialog to show", lambda: session.showing(dialog_field))
    session.input.key("ctrl+a")
    session.input.type(path)
    session.input.key("Return")


def instrument(session):
    session.menu("View", "Keep Earlier Trails")
    shoot(session, "45", "20")
    shoot(session, "60", "25")
    session.press_button("RESET")
    time.sleep(0.5)
    frame = session.shot()
    for angle, speed in ((45, 20), (60, 25)):
        trail = Flight(angle, speed).trail[2:-2]
        share = session.scene.share_near(frame, trail, KEPT)
        expect(share > 0.9, f"the kept trail of {angle} degrees at {speed} m/s is missing "
               f"({share:.0%} of its dots seen)")

    # Pointing at a dot of the first trail reads it.
    x, y = Flight(45, 20).trail[10]
    session.input.move(*session.scene.to_screen(x, y))
    readout = session.control(role_name="label", description=DOT_READOUT)
    session.wait_until("the dot's read-out to show", lambda: session.showing(readout))
    text = session.text(readout)
    expect(text.startswith("Shot 1:   t = 0.77 s   x = "), f"the dot reads {text!r}")
    session.input.move(*session.scene.to_screen(x + 3000, y + 3000))
    session.wait_until("the read-out to go", lambda: not session.showing(readout))

    # The picture saved is the one on the screen, pixel for pixel.
    folder = tempfile.mkdtemp(prefix="bowshot-e2e-picture-")
    path = os.path.join(folder, "picture.png")
    save_picture(session, path)
    session.wait_until("the picture to be written", lambda: os.path.exists(path))
    time.sleep(0.3)
    width, height, rows = read_png(path)
    frame = session.shot()
    left, top = round(session.scene.left), round(session.scene.top)
    differ = sum(1 for py in range(0, height, 3) for px in range(0, width, 3)
                 if rows[py][px] != frame.pixel(left + px, top + py))
    expect(differ == 0, f"{differ} sampled pixels of the PNG differ from the screen")

    # A folder that takes no file: one sentence, and the program goes on. The menu this time.
    session.menu("View", "Save Picture…")
    session.wait_until("the file dialog to show", lambda: session.showing(
        session.control(role_name="text", name="File name:", timeout=10)))
    session.input.key("ctrl+a")
    session.input.type("/sys/picture.png")
    session.input.key("Return")
    box = session.control(role_name="label",
                          name="picture.png was not saved: you may not write in that folder.",
                          timeout=10)
    expect(box is not None, "no sentence says why the picture was not saved")
    session.input.key("Return")
    session.press_button("RESET")
    expect(session.process.poll() is None, "the program ended after a failed save")


if __name__ == "__main__":
    run(instrument)
