// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"
#include "scene/SolutionMath.h"

#include <span>
#include <string_view>

// Where a label on the canvas stands whole. Scene units, y up: the canvas runs from 0 to
// canvasWidth across and from 0 to canvasHeight up, and a label hangs from its upper-left
// corner (Left, Top) down and to the right, width by height.
//
// wanted is where the drawing puts the label beside (pointX, pointY), the place it tells
// about. Along each axis where the label would leave the canvas it goes to the other side of
// that place, as far from it as it was meant to be; where it leaves the canvas there too (or
// the place itself lies off the canvas), it stands against the edge it crosses, and a label
// larger than the canvas starts at its left or top edge. Where any of the numbers is not
// finite, wanted is kept as it is: the canvas holds such labels far away.
LabelPlace PlaceLabelWhole(LabelPlace wanted, float pointX, float pointY, float width, float height,
    float canvasWidth, float canvasHeight);

// Something round on the canvas that a label should leave in sight: the target's disc, the
// ring or cross of a mark.
struct Disc {
    float X = 0, Y = 0, Radius = 0;
};

// A label already standing on the canvas: its upper-left corner and its size.
struct LabelBox {
    LabelPlace Place;
    float Width = 0, Height = 0;
};

// What a new label should stand clear of: discs, the dots of a trail (each dotRadius around
// its place) and the labels already placed, with LabelGap between, so that two labels side by
// side never read as one ("1" beside "21,45 m" is not "121,45 m").
struct ClearOf {
    std::span<const Disc> Discs;
    std::span<const TrailDot> Dots;
    float DotRadius = 0;
    std::span<const LabelBox> Labels;
    float LabelGap = 0;
};

// Where a label beside (pointX, pointY) stands, given the places the drawing offers for it,
// best first. Each place is first kept whole inside the canvas by PlaceLabelWhole; the first
// that then covers nothing in clear is taken. Where every one covers something, the one that
// covers the fewest things is taken (of equals, the earlier one). With nothing offered, the
// label stands at the point.
LabelPlace PlaceLabelClear(std::span<const LabelPlace> offered, float pointX, float pointY,
    float width, float height, float canvasWidth, float canvasHeight, const ClearOf& clear);

// The room a line of text takes at most, in scene units for a font of this size (the height
// of its em): Width across, Ascent above its baseline and Descent below it. A bound taken from
// the characters, not from a font, so that every front end places a label alike: digits, the
// signs of numbers and blanks take 0.6 of the size, any other character the whole size; the
// layout's fonts write the marks' digits, signs and letters within it.
struct TextRoom {
    float Width = 0, Ascent = 0, Descent = 0;
};
TextRoom TextBound(std::string_view utf8, float size);
