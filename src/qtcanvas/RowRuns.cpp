// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/RowRuns.h"

#include <algorithm>
#include <cstring>

namespace {

// The pixel at x of a row of three bytes a pixel (red, green, blue) as 0xffRRGGBB.
QRgb Rgb888At(const uchar* line, int x)
{
    const uchar* p = line + 3 * x;
    return qRgb(p[0], p[1], p[2]);
}

// The end of the run of pixels equal to the one at x.
template <typename At> int RunEnd(At at, int x, int width)
{
    const QRgb value = at(x);
    int end = x + 1;
    while (end < width && at(end) == value)
        ++end;
    return end;
}

} // namespace

void FillPixels(QImage& image, int y, int left, int right, QRgb colour)
{
    if (left >= right)
        return;
    uchar* line = image.scanLine(y);
    if (image.depth() == 32) {
        auto* pixels = reinterpret_cast<QRgb*>(line);
        std::fill(pixels + left, pixels + right, colour | 0xff000000u);
        return;
    }
    // Three bytes a pixel: the first pixel written, then copied in doubling pieces.
    uchar* first = line + 3 * left;
    first[0] = static_cast<uchar>(qRed(colour));
    first[1] = static_cast<uchar>(qGreen(colour));
    first[2] = static_cast<uchar>(qBlue(colour));
    const std::size_t total = 3 * static_cast<std::size_t>(right - left);
    for (std::size_t done = 3; done < total;) {
        const std::size_t piece = std::min(done, total - done);
        std::memcpy(first + done, first, piece);
        done += piece;
    }
}

bool RowRuns::Take(const QImage& image, std::size_t maxRuns)
{
    Clear();
    const int width = image.width();
    const bool wide = image.depth() == 32;
    rows_.reserve(static_cast<std::size_t>(image.height()) + 1);
    for (int y = 0; y < image.height(); ++y) {
        rows_.push_back(static_cast<std::uint32_t>(runs_.size()));
        const uchar* line = image.constScanLine(y);
        const auto* pixels = reinterpret_cast<const QRgb*>(line);
        for (int x = 0; x < width;) {
            const int end = wide ? RunEnd([pixels](int i) { return pixels[i]; }, x, width)
                                 : RunEnd([line](int i) { return Rgb888At(line, i); }, x, width);
            runs_.push_back({ end, wide ? pixels[x] : Rgb888At(line, x) });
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
        const auto first = runs_.begin() + rows_[static_cast<std::size_t>(y)];
        const auto last = runs_.begin() + rows_[static_cast<std::size_t>(y) + 1];
        // The first run that reaches past the left edge of the rectangle.
        auto run
            = std::upper_bound(first, last, left, [](int x, const Run& r) { return x < r.End; });
        for (int x = left; x < right; ++run) {
            const int end = std::min(run->End, right);
            FillPixels(image, y, x, end, run->Value);
            x = end;
        }
    }
}
