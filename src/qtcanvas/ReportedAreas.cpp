// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/ReportedAreas.h"

#include <limits>

namespace {

// Two areas are reported as one when the rectangle around both adds no more than this many
// pixels to them (about a 24 x 24 square): a few more pixels to copy cost less than one more
// area for the window to keep.
constexpr qint64 MergeSlack = 576;
// Beyond this many areas, each new one joins the area that grows least by it.
constexpr std::size_t MaxAreas = 24;

qint64 Size(const QRect& r)
{
    return qint64(r.width()) * r.height();
}

} // namespace

QRect ReportedAreas::Add(const QRect& area)
{
    if (area.isEmpty())
        return {};
    std::size_t best = areas_.size();
    qint64 leastGrowth = std::numeric_limits<qint64>::max();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        if (areas_[i].contains(area))
            return {};
        const qint64 growth = Size(areas_[i].united(area)) - Size(areas_[i]) - Size(area);
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = i;
        }
    }
    if (best < areas_.size() && (leastGrowth <= MergeSlack || areas_.size() >= MaxAreas)) {
        areas_[best] = areas_[best].united(area);
        return areas_[best];
    }
    areas_.push_back(area);
    return area;
}
