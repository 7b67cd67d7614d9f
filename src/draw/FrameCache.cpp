// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/FrameCache.h"

#include "draw/PixelSurface.h"

#include <span>

namespace {

// Beyond this many areas painted over the kept copy, or more than its whole size in all, the
// whole copy is laid back at once.
constexpr std::size_t MaxDirtyAreas = 256;
// A frame's calls are remembered up to this many (the worked solutions draw long frames).
constexpr std::size_t MaxCalls = 4096;
// The calls beyond the kept copy are kept with it when they paint more than a quarter of it.
constexpr std::int64_t LargeShare = 4;

DrawCall WhitePicture()
{
    DrawCall clear;
    clear.What = DrawCall::Op::Clear;
    return clear;
}

} // namespace

void FrameCache::Forget(PixelSurface& surface)
{
    last_.clear();
    frame_.clear();
    surface.DropCopy();
    keptLength_ = 0;
    if (mode_ == Mode::HoldingBack)
        mode_ = Mode::Painting;
    lastCalls_ = frameCalls_ = Calls::Partial;
    picture_ = Picture::Other;
    ForgetDirty();
}

void FrameCache::SetEnabled(bool enabled, PixelSurface& surface)
{
    mode_ = enabled ? Mode::Painting : Mode::Off;
    Forget(surface);
}

void FrameCache::Clear(PixelSurface& surface)
{
    // A frame cut short shows nowhere: the picture is still the last frame's.
    if (mode_ != Mode::HoldingBack) {
        last_.swap(frame_);
        lastCalls_ = frameCalls_;
    }
    frame_.clear();
    frameCalls_ = Calls::Whole;
    if (mode_ == Mode::Off) {
        surface.Paint(WhitePicture());
        surface.Report(surface.Whole());
        return;
    }
    mode_ = Mode::HoldingBack;
    // Told at once, so that whoever shows the picture comes to read it: the areas painted
    // over the kept copy if the frame repeats it, else the whole picture.
    if (picture_ == Picture::Kept && !dirty_.empty()) {
        for (const PixelRect& area : dirty_)
            surface.Report(area);
    } else {
        surface.Report(surface.Whole());
    }
}

bool FrameCache::Defer(const DrawCall& call, PixelSurface& surface)
{
    if (mode_ == Mode::HoldingBack) {
        const std::size_t n = frame_.size();
        if (n < last_.size() && call == last_[n]) {
            frame_.push_back(call);
            return true;
        }
        Resolve(surface);
    }
    Record(call);
    return false;
}

void FrameCache::Record(const DrawCall& call)
{
    if (mode_ == Mode::Off)
        return;
    if (frame_.size() < MaxCalls)
        frame_.push_back(call);
    else
        frameCalls_ = Calls::Partial;
}

void FrameCache::Resolve(PixelSurface& surface)
{
    mode_ = Mode::Painting;
    const std::size_t repeated = frame_.size();
    if (keptLength_ > 0 && repeated >= keptLength_) {
        Restore(surface);
        for (std::size_t i = keptLength_; i < repeated; ++i)
            surface.Paint(frame_[i]);
        // Keeping the longer repeat means copying the whole picture again. That pays only
        // where the calls beyond the kept ones paint much of it: a target or an archer painted
        // again costs less than the copy, and a copy that holds the target would be thrown
        // away by the first move of a drag.
        const bool large
            = picture_ != Picture::Kept || dirtyArea_ * LargeShare > surface.Whole().Size();
        if (repeated > keptLength_ && large)
            Keep(surface, repeated);
        return;
    }
    if (lastCalls_ == Calls::Whole && repeated == last_.size()) {
        // The frame has repeated the whole last frame, whose picture is still there.
        Keep(surface, repeated);
        return;
    }
    // The frame departs before the kept copy: its calls so far are painted anew.
    surface.Report(surface.Whole());
    surface.Paint(WhitePicture());
    picture_ = Picture::Other;
    ForgetDirty();
    for (std::size_t i = 0; i < repeated; ++i)
        surface.Paint(frame_[i]);
    Keep(surface, repeated);
}

void FrameCache::Keep(PixelSurface& surface, std::size_t length)
{
    ForgetDirty();
    const bool taken = length > 0 && surface.KeepCopy(std::span(frame_).first(length));
    picture_ = taken ? Picture::Kept : Picture::Other;
    keptLength_ = taken ? length : 0;
}

void FrameCache::Restore(PixelSurface& surface)
{
    if (picture_ != Picture::Kept) {
        surface.RestoreCopy(surface.Whole());
        surface.Report(surface.Whole());
    } else {
        for (const PixelRect& area : dirty_) {
            surface.RestoreCopy(area);
            surface.Report(area);
        }
    }
    picture_ = Picture::Kept;
    ForgetDirty();
}

void FrameCache::Painted(const PixelRect& area, const PixelRect& whole)
{
    if (picture_ != Picture::Kept || area.Empty())
        return;
    dirty_.push_back(area);
    dirtyArea_ += area.Size();
    if (dirty_.size() > MaxDirtyAreas || dirtyArea_ > whole.Size()) {
        // Too much to track: the picture no longer counts as the kept copy.
        picture_ = Picture::Other;
        ForgetDirty();
    }
}

void FrameCache::ForgetDirty()
{
    dirty_.clear();
    dirtyArea_ = 0;
}
