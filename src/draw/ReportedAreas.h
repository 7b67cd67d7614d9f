// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/PixelRect.h"

#include <vector>

// The parts of the picture reported as changed since it was last read. Whoever shows the
// picture reads it to show it, so until then every area reported is still waiting to be shown:
// a change within one of them needs no report of its own, and changes close together are
// reported as one area around both. That keeps the list a window has to repaint short when a
// redraw paints over the same small areas again and again.
class ReportedAreas {
public:
    // The area to report for a change of area: empty when it lies within one already reported,
    // else the area itself or a larger one that also holds an earlier report.
    PixelRect Add(const PixelRect& area);
    // The picture was read: everything reported so far has been seen.
    void Clear() { areas_.clear(); }

private:
    std::vector<PixelRect> areas_;
};
