// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/ReportedAreas.h"

#include <cstdint>
#include <limits>

namespace {

// Two areas are reported as one when the rectangle around both adds no more than this many
// pixels to them (about a 24 x 24 square): a few more pixels to copy cost less than one more
// area for the window to keep.
constexpr std::int64_t MergeSlack = 576;
// Beyond this many areas, each new one joins the area that grows least by it.
constexpr std::size_t MaxAreas = 24;

} // namespace

PixelRect ReportedAreas::Add(const PixelRect& area)
{
    if (area.Empty())
        return {};
    std::size_t best = areas_.size();
    std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        if (areas_[i].Contains(area))
            return {};
        const std::int64_t growth = areas_[i].United(area).Size() - areas_[i].Size() - area.Size();
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = i;
        }
    }
    if (best < areas_.size() && (leastGrowth <= MergeSlack || areas_.size() >= MaxAreas)) {
        areas_[best] = areas_[best].United(area);
        return areas_[best];
    }
    areas_.push_back(area);
    return area;
}
