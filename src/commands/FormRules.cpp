// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/FormRules.h"

#include <algorithm>
#include <array>
#include <cmath>

double SteppedZoom(double zoom, int steps)
{
    // Multiplies by ZoomStep once per step, rounds to the hundredth and then clamps; for example
    // zoom 1 with steps -1 gives 1/1.2 = 0.833 → 0.83, one step back gives 0.996 → 1.00, and zoom
    // 4 with steps 1 gives 4.8, which is held at 4.
    const double stepped = std::round(zoom * std::pow(ZoomStep, steps) * 100) / 100;
    return std::clamp(stepped, MinZoom, MaxZoom);
}

ScreenBox PlaceClearOf(
    const ScreenBox& room, const ScreenBox& keepClear, double wantedWidth, double wantedHeight)
{
    ScreenBox above = room, below = room, left = room, right = room;
    // The test is strict on both axes, so a keepClear that only touches room's edge does not
    // overlap, and the window then goes at room's upper-left corner, cut to room's size.
    const bool overlaps = keepClear.Left < room.Right && room.Left < keepClear.Right
        && keepClear.Top < room.Bottom && room.Top < keepClear.Bottom;
    if (!overlaps)
        return { room.Left, room.Top, room.Left + std::min(wantedWidth, room.Width()),
            room.Top + std::min(wantedHeight, room.Height()) };
    // Each part is room cut at one side of keepClear; when keepClear reaches past that side of
    // room, the part comes out with no area and scores zero.
    above.Bottom = std::min(room.Bottom, keepClear.Top);
    below.Top = std::max(room.Top, keepClear.Bottom);
    left.Right = std::min(room.Right, keepClear.Left);
    right.Left = std::max(room.Left, keepClear.Right);
    const std::array<ScreenBox, 4> parts { above, below, left, right };
    const auto shown = [&](const ScreenBox& part) {
        if (part.Empty())
            return 0.0;
        return std::min(part.Width(), wantedWidth) * std::min(part.Height(), wantedHeight);
    };
    const ScreenBox* best = &parts[0];
    for (const ScreenBox& part : parts) {
        // Strict greater-than keeps the earlier part on a tie, in the order above, below, left,
        // right.
        if (shown(part) > shown(*best))
            best = &part;
    }
    // Every part empty leaves a default box of all zeros, which Empty() reports as empty.
    if (shown(*best) <= 0)
        return {};
    return { best->Left, best->Top, best->Left + std::min(wantedWidth, best->Width()),
        best->Top + std::min(wantedHeight, best->Height()) };
}
