// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/RowRuns.h"

#include <algorithm>

bool RowRuns::Take(const QImage& image, std::size_t maxRuns)
{
    Clear();
    const int width = image.width();
    rows_.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width;) {
            const QRgb value = line[x];
            int end = x + 1;
            while (end < width && line[end] == value)
                ++end;
            runs_.push_back({ end, value });
            x = end;
        }
        if (runs_.size() > maxRuns) {
            Clear();
            return false;
        }
    }
    rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
    size_ = image.size();
    return true;
}

void RowRuns::Clear()
{
    rows_.clear();
    runs_.clear();
    size_ = QSize();
}

void RowRuns::CopyInto(QImage& image, const QRect& pixels) const
{
    const QRect area = pixels & QRect(QPoint(0, 0), size_) & image.rect();
    if (area.isEmpty())
        return;
    const int left = area.left(), right = area.right() + 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto first = runs_.begin() + rows_[static_cast<std::size_t>(y)];
        const auto last = runs_.begin() + rows_[static_cast<std::size_t>(y) + 1];
        // The first run that reaches past the left edge of the rectangle.
        auto run
            = std::upper_bound(first, last, left, [](int x, const Run& r) { return x < r.End; });
        for (int x = left; x < right; ++run) {
            const int end = std::min(run->End, right);
            std::fill(line + x, line + end, run->Value);
            x = end;
        }
    }
}
