// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"
#include "qtcanvas/RowRuns.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

// Most of a redraw repeats the one before: every redraw of the scene clears the canvas and
// paints the sky and the meadow, and while the arrow flies the archer and the target too. The
// calls of each frame (a clear and what follows it) are remembered. The calls of a new frame
// that repeat those of the last one, from the clear on, are held back instead of painted; at
// the first call that differs, or when the picture is read, the picture those calls leave is
// laid down at once: copied back from a kept picture where the last frame painted over it,
// with the calls beyond the kept ones painted for real; when the frame has repeated the whole
// last frame, whose picture is still there, nothing needs laying down (the first redraw after
// the background alone, at start-up). The picture of the longest repeat seen
// is kept (as runs of equal pixels along each row, a few bytes per row) for the frames after.
// A frame cut short by another clear is never painted at all. Every pixel ends as painting
// all the calls anew would leave it.
class FrameCache {
public:
    // Told which part of the picture (logical pixels) may have changed.
    using Report = std::function<void(const QRect&)>;
    // Paints one call for real; a clear fills the picture white (where it is not white already).
    using Paint = std::function<void(const DrawCall&)>;

    // Forgets the kept picture and the last frame: the picture or its scale was replaced.
    void Forget();
    // Off, every clear and call is painted at once and nothing is kept; for comparisons.
    void SetEnabled(bool enabled);

    // A clear of the whole picture to white, which starts a frame. What it may change is
    // reported at once.
    void Clear(QImage& image, const Report& report, const Paint& paint);
    // True when the call is held back; otherwise the caller paints it now (and the calls held
    // back before it have been laid down).
    bool Defer(const DrawCall& call, QImage& image, const Report& report, const Paint& paint);
    // Lays down the calls held back, before the picture is read.
    void Settle(QImage& image, const Report& report, const Paint& paint)
    {
        if (mode_ == Mode::HoldingBack)
            Resolve(image, report, paint);
    }
    // After painting: the part of the picture the call may have changed.
    void Painted(const QImage& image, const QRect& area);

private:
    void Record(const DrawCall& call);
    void Resolve(QImage& image, const Report& report, const Paint& paint);
    void Keep(const QImage& image, std::size_t length);
    void Restore(QImage& image, const Report& report);
    void Track(const QImage& image, const QRect& area);
    void ForgetDirty();

    // What the cache does with the calls it is given.
    enum class Mode : std::uint8_t {
        Off, // every clear and call is painted at once, nothing is remembered
        Painting, // calls are painted as they come, and remembered
        HoldingBack, // the frame has repeated the last one so far, and is not painted yet
    };
    // How much of a frame a list of calls holds.
    enum class Calls : std::uint8_t {
        Partial, // not every call since a clear (none seen since Forget, or more than MaxCalls)
        Whole, // every call since the frame's clear
    };
    // What the picture is, next to the kept one.
    enum class Picture : std::uint8_t {
        Other, // anything else: laying the kept picture down means copying all of it
        Kept, // the kept picture outside the areas in dirty_
    };

    Mode mode_ = Mode::Painting;
    std::vector<DrawCall> last_; // the calls of the last frame, all of them painted
    std::vector<DrawCall> frame_; // the calls of this frame so far
    // A last frame known whole, all of it painted, is what the picture shows while the next
    // one is held back.
    Calls lastCalls_ = Calls::Partial;
    Calls frameCalls_ = Calls::Partial;
    RowRuns kept_; // the picture after the first keptLength_ calls of the last frame
    std::size_t keptLength_ = 0; // 0: nothing kept
    Picture picture_ = Picture::Other;
    std::vector<QRect> dirty_; // logical pixels
    qint64 dirtyArea_ = 0;
};
