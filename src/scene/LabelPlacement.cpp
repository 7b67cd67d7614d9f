// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/LabelPlacement.h"

#include <algorithm>

namespace {

// The start of a span of this length that begins at start, kept within [0, room]: turned
// about the point when it sticks out, then held against the edge.
double KeepWithin(double start, double length, double point, double room)
{
    if (start >= 0 && start + length <= room)
        return start;
    // Turned about the point: its far end stands where its near end was, seen from the point.
    const double turned = 2 * point - start - length;
    if (turned >= 0 && turned + length <= room)
        return turned;
    return std::max(0.0, std::min(start, room - length));
}

} // namespace

LabelPlace PlaceLabelWhole(LabelPlace wanted, float pointX, float pointY, float width, float height,
    float canvasWidth, float canvasHeight)
{
    const double w = std::max(0.0f, width), h = std::max(0.0f, height);
    if (!AllFinite({ wanted.Left, wanted.Top, pointX, pointY, w, h, canvasWidth, canvasHeight }))
        return wanted;
    const double left = KeepWithin(wanted.Left, w, pointX, canvasWidth);
    // Measured down from the top edge, the vertical span runs like the horizontal one.
    const double fromTop = KeepWithin(
        canvasHeight - double(wanted.Top), h, canvasHeight - double(pointY), canvasHeight);
    return { static_cast<float>(left), static_cast<float>(canvasHeight - fromTop) };
}
