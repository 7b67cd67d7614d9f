// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"
#include "draw/PixelRect.h"

#include <cstdint>
#include <vector>

class PixelSurface;

// Most of a redraw repeats the one before: every redraw of the scene clears the canvas and
// paints the sky and the meadow, and while the arrow flies the archer and the target too. The
// calls of each frame (a clear and what follows it) are remembered. The calls of a new frame
// that repeat those of the last one, from the clear on, are held back instead of painted; at
// the first call that differs, or when the picture is read, the picture those calls leave is
// laid down at once: copied back from a kept copy where the last frame painted over it, with
// the calls beyond the kept ones painted for real; when the frame has repeated the whole last
// frame, whose picture is still there, nothing needs laying down (the first redraw after the
// background alone, at start-up). A copy of the picture of the longest repeat seen is kept
// (by the surface, which knows how to hold it) for the frames after. A frame cut short by
// another clear is never painted at all. Every pixel ends as painting all the calls anew would
// leave it.
class FrameCache {
public:
    // Forgets the kept copy and the last frame: the picture or its scale was replaced.
    void Forget(PixelSurface& surface);
    // Off, every clear and call is painted at once and nothing is kept; for comparisons.
    void SetEnabled(bool enabled, PixelSurface& surface);

    // A clear of the whole picture to white, which starts a frame. What it may change is
    // reported at once.
    void Clear(PixelSurface& surface);
    // True when the call is held back; otherwise the caller paints it now (and the calls held
    // back before it have been laid down).
    bool Defer(const DrawCall& call, PixelSurface& surface);
    // Lays down the calls held back, before the picture is read.
    void Settle(PixelSurface& surface)
    {
        if (mode_ == Mode::HoldingBack)
            Resolve(surface);
    }
    // After painting: the part of the picture (within whole) the call may have changed.
    void Painted(const PixelRect& area, const PixelRect& whole);

private:
    void Record(const DrawCall& call);
    void Resolve(PixelSurface& surface);
    void Keep(PixelSurface& surface, std::size_t length);
    void Restore(PixelSurface& surface);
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
    // What the picture is, next to the kept copy.
    enum class Picture : std::uint8_t {
        Other, // anything else: laying the copy down means copying all of it
        Kept, // the kept copy outside the areas in dirty_
    };

    Mode mode_ = Mode::Painting;
    std::vector<DrawCall> last_; // the calls of the last frame, all of them painted
    std::vector<DrawCall> frame_; // the calls of this frame so far
    // A last frame known whole, all of it painted, is what the picture shows while the next
    // one is held back.
    Calls lastCalls_ = Calls::Partial;
    Calls frameCalls_ = Calls::Partial;
    std::size_t keptLength_ = 0; // the copy holds the first keptLength_ calls of the last frame
    Picture picture_ = Picture::Other;
    std::vector<PixelRect> dirty_;
    std::int64_t dirtyArea_ = 0;
};
