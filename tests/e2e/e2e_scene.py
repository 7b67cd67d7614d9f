# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The bowshot developers
"""What the tests know of the scene: where scene units fall on the screen, the colours of the
picture, where an aimed arrow lies and where a shot flies. Worked out here independently of the
program, from the physics and the layout, so that the screen can be checked against them."""

import math

CANVAS_WIDTH, CANVAS_HEIGHT = 9615, 8175  # scene units; one unit is one twip
TWIPS_PER_PIXEL = 15
METRES_PER_UNIT = 0.01

HEAD_HOME = (1105.0, 1125.0)
ARROW_LENGTH = 800.0
START_TARGET = (6000.0, 2200.0)
TARGET_RADIUS = 90.0
SHOT_BODY = (505.0, 1080.0)  # body centre of the figure after a shot

BLACK = (0, 0, 0)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
MEADOW = (0, 255, 155)

PI = 3.14159  # the program's pi
GRAVITY = 9.8
TIME_STEP = 0.15


class Scene:
    """The canvas on the screen: its upper-left pixel, its size in pixels and the mapping of
    scene units onto it (15 units to a pixel at the designed size)."""

    def __init__(self, left, top, width=CANVAS_WIDTH / TWIPS_PER_PIXEL,
                 height=CANVAS_HEIGHT / TWIPS_PER_PIXEL):
        self.left, self.top = left, top
        self.per_unit_x, self.per_unit_y = width / CANVAS_WIDTH, height / CANVAS_HEIGHT

    def to_screen(self, x, y):
        return (self.left + x * self.per_unit_x,
                self.top + (CANVAS_HEIGHT - y) * self.per_unit_y)

    def from_screen(self, px, py):
        return ((px - self.left) / self.per_unit_x,
                CANVAS_HEIGHT - (py - self.top) / self.per_unit_y)

    def colour_near(self, frame, x, y, colour, reach=1):
        """Whether the screen shows colour within reach pixels of the scene point (x, y)."""
        px, py = self.to_screen(x, y)
        px, py = math.floor(px), math.floor(py)
        return any(frame.pixel(px + dx, py + dy) == colour
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    def share_near(self, frame, points, colour, reach=1):
        """The share of the scene points near which the screen shows colour."""
        points = list(points)
        hits = sum(1 for x, y in points if self.colour_near(frame, x, y, colour, reach))
        return hits / len(points)


def aimed_tail(angle_degrees, head=HEAD_HOME):
    """Where the tail stands after aiming: the arrow swings around its tip."""
    angle = PI * angle_degrees / 180
    return (head[0] + ARROW_LENGTH * math.cos(angle + PI),
            head[1] + ARROW_LENGTH * math.sin(angle + PI))


def along(start, end, fractions):
    return [(start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
            for t in fractions]


def arrow_body(angle_degrees):
    """Points on the shaft of an arrow aimed at angle_degrees, clear of its tip, its tail and
    the marker disc four fifths of the way along it."""
    return along(aimed_tail(angle_degrees), HEAD_HOME, [0.15, 0.25, 0.35, 0.45, 0.55, 0.65])


class Flight:
    """A shot from the home position. Under constant gravity the head runs on the parabola
    x = x0 + vx t, y = y0 + vy t - g t^2 / 2; the program shows it every TIME_STEP seconds of
    flight time and leaves a trail dot at the first of these and every fifth after it. The shot
    ends at the first instant that the head is within the target's radius, or below the ground,
    or two canvas widths out."""

    def __init__(self, angle_degrees, speed, target=START_TARGET):
        angle = PI * angle_degrees / 180
        vx = math.cos(angle) * speed / math.sqrt(METRES_PER_UNIT)
        vy = math.sin(angle) * speed / math.sqrt(METRES_PER_UNIT)
        x0, y0 = HEAD_HOME
        self.trail, self.hit, instant = [], False, 0
        while True:
            t = (instant + 1) * TIME_STEP
            x, y = x0 + vx * t, y0 + vy * t - GRAVITY * t * t / 2
            if instant % 5 == 0:
                self.trail.append((x, y))
            instant += 1
            if math.hypot(x - target[0], y - target[1]) < TARGET_RADIUS:
                self.hit = True
                break
            if x >= 2 * CANVAS_WIDTH or y < 0:
                break
        self.head = (x, y)
        self.steps = instant

    def trail_clear_of_arrow(self):
        """The trail dots that the arrow at its last place cannot cover."""
        return [p for p in self.trail
                if math.dist(p, self.head) > ARROW_LENGTH + 2 * TWIPS_PER_PIXEL]
