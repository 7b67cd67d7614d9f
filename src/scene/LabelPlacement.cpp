// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/LabelPlacement.h"

#include <algorithm>
#include <cstddef>
#include <limits>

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

// A box as its edges, y up.
struct Edges {
    double Left, Right, Bottom, Top;
};

Edges EdgesOf(LabelPlace place, double width, double height)
{
    return { place.Left, double(place.Left) + width, double(place.Top) - height, place.Top };
}

bool Covers(const Edges& box, double x, double y, double radius)
{
    // The box's point nearest the disc's centre lies inside the disc.
    const double dx = x - std::clamp(x, box.Left, box.Right);
    const double dy = y - std::clamp(y, box.Bottom, box.Top);
    return dx * dx + dy * dy < radius * radius;
}

bool Overlap(const Edges& a, const Edges& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Bottom < b.Top && b.Bottom < a.Top;
}

// How many of the things in clear the box covers, counted no further than enough.
std::size_t Covered(const Edges& box, const ClearOf& clear, std::size_t enough)
{
    std::size_t n = 0;
    for (const Disc& d : clear.Discs) {
        n += Covers(box, d.X, d.Y, d.Radius);
        if (n >= enough)
            return n;
    }
    for (const LabelBox& label : clear.Labels) {
        Edges other = EdgesOf(label.Place, label.Width, label.Height);
        other.Left -= clear.LabelGap;
        other.Right += clear.LabelGap;
        other.Bottom -= clear.LabelGap;
        other.Top += clear.LabelGap;
        n += Overlap(box, other);
        if (n >= enough)
            return n;
    }
    for (const TrailDot& dot : clear.Dots) {
        n += Covers(box, dot.X, dot.Y, clear.DotRadius);
        if (n >= enough)
            return n;
    }
    return n;
}

float CharacterWidth(char32_t c)
{
    const bool narrow = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ' || c == '-'
        || c == '+' || c == 0x2212 || c == 0xA0 || c == 0x202F;
    return narrow ? 0.6f : 1.0f;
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

LabelPlace PlaceLabelClear(std::span<const LabelPlace> offered, float pointX, float pointY,
    float width, float height, float canvasWidth, float canvasHeight, const ClearOf& clear)
{
    LabelPlace best { pointX, pointY };
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    const double w = std::max(0.0f, width), h = std::max(0.0f, height);
    for (const LabelPlace& wanted : offered) {
        const LabelPlace place
            = PlaceLabelWhole(wanted, pointX, pointY, width, height, canvasWidth, canvasHeight);
        const std::size_t covered = Covered(EdgesOf(place, w, h), clear, fewest);
        if (covered < fewest) {
            best = place;
            fewest = covered;
        }
        if (fewest == 0)
            break;
    }
    return best;
}

TextRoom TextBound(std::string_view utf8, float size)
{
    float width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = lead;
        if (length > 1 && i + length <= utf8.size()) {
            c = lead & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        width += CharacterWidth(c);
        i += length;
    }
    return { width * size, 0.95f * size, 0.25f * size };
}
