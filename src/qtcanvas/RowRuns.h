// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

// A picture of RGB pixels (three or four bytes each) kept as runs of equal pixels along each
// row. A picture made of boxes, such as the sky and the meadow, takes a few bytes per row
// instead of three or four per pixel, and any rectangle of it is written back exactly, run by
// run.
class RowRuns {
public:
    // Keeps the picture; false (and nothing kept) when it has more than maxRuns runs in all.
    bool Take(const QImage& image, std::size_t maxRuns);
    void Clear();
    bool Empty() const { return rows_.empty(); }
    // Writes the kept pixels of the rectangle (device pixels) into an image of the same size
    // and format.
    void CopyInto(QImage& image, const QRect& pixels) const;

private:
    struct Run {
        int End; // one past the last pixel of the run
        QRgb Value;
    };
    std::vector<std::uint32_t> rows_; // where each row's runs start in runs_, and one past the end
    std::vector<Run> runs_;
    QSize size_;
};

// Sets the pixels [left, right) of row y to the colour (0xRRGGBB; its alpha is left out), in an
// image of RGB32 or RGB888 pixels.
void FillPixels(QImage& image, int y, int left, int right, QRgb colour);
