// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/FrameCache.h"

namespace {

// Beyond this many areas painted over the kept picture, or more than its whole size in all,
// the whole kept picture is copied back at once.
constexpr std::size_t MaxDirtyAreas = 256;
// A picture of more runs of equal pixels than this per row, on average, is not kept.
constexpr std::size_t MaxRunsPerRow = 16;
// A frame's calls are remembered up to this many (the worked solutions draw long frames).
constexpr std::size_t MaxCalls = 4096;
// The calls beyond the kept picture are kept with it when they paint more than a quarter of it.
constexpr qint64 LargeShare = 4;

QRect LogicalRect(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    return QRectF(0, 0, image.width() / ratio, image.height() / ratio).toAlignedRect();
}

// The device pixels of a logical area, within the image.
QRect DeviceRect(const QImage& image, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    const QRectF scaled(
        area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    return scaled.toAlignedRect() & image.rect();
}

DrawCall WhitePicture()
{
    DrawCall clear;
    clear.What = DrawCall::Op::Clear;
    return clear;
}

} // namespace

void FrameCache::Forget()
{
    last_.clear();
    frame_.clear();
    kept_.Clear();
    keptLength_ = 0;
    if (mode_ == Mode::HoldingBack)
        mode_ = Mode::Painting;
    lastCalls_ = frameCalls_ = Calls::Partial;
    picture_ = Picture::Other;
    ForgetDirty();
}

void FrameCache::SetEnabled(bool enabled)
{
    mode_ = enabled ? Mode::Painting : Mode::Off;
    Forget();
}

void FrameCache::Clear(QImage& image, const Report& report, const Paint& paint)
{
    // A frame cut short shows nowhere: the picture is still the last frame's.
    if (mode_ != Mode::HoldingBack) {
        last_.swap(frame_);
        lastCalls_ = frameCalls_;
    }
    frame_.clear();
    frameCalls_ = Calls::Whole;
    if (mode_ == Mode::Off) {
        paint(WhitePicture());
        report(LogicalRect(image));
        return;
    }
    mode_ = Mode::HoldingBack;
    // Told at once, so that whoever shows the picture comes to read it: the areas painted
    // over the kept picture if the frame repeats it, else the whole picture.
    if (picture_ == Picture::Kept && !dirty_.empty()) {
        for (const QRect& area : dirty_)
            report(area);
    } else {
        report(LogicalRect(image));
    }
}

bool FrameCache::Defer(
    const DrawCall& call, QImage& image, const Report& report, const Paint& paint)
{
    if (mode_ == Mode::HoldingBack) {
        const std::size_t n = frame_.size();
        if (n < last_.size() && call == last_[n]) {
            frame_.push_back(call);
            return true;
        }
        Resolve(image, report, paint);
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

void FrameCache::Painted(const QImage& image, const QRect& area)
{
    Track(image, area);
}

void FrameCache::Resolve(QImage& image, const Report& report, const Paint& paint)
{
    mode_ = Mode::Painting;
    const std::size_t repeated = frame_.size();
    if (keptLength_ > 0 && repeated >= keptLength_) {
        Restore(image, report);
        for (std::size_t i = keptLength_; i < repeated; ++i)
            paint(frame_[i]);
        // Keeping the longer repeat means reading the whole picture again. That pays only where
        // the calls beyond the kept ones paint much of it: a target or an archer painted again
        // costs less than the reading, and a kept picture that holds the target would be
        // thrown away by the first move of a drag.
        const QRect whole = LogicalRect(image);
        const bool large = picture_ != Picture::Kept
            || dirtyArea_ * LargeShare > qint64(whole.width()) * whole.height();
        if (repeated > keptLength_ && large)
            Keep(image, repeated);
        return;
    }
    if (lastCalls_ == Calls::Whole && repeated == last_.size()) {
        // The frame has repeated the whole last frame, whose picture is still there.
        Keep(image, repeated);
        return;
    }
    // The frame departs before the kept picture: its calls so far are painted anew.
    report(LogicalRect(image));
    paint(WhitePicture());
    picture_ = Picture::Other;
    ForgetDirty();
    for (std::size_t i = 0; i < repeated; ++i)
        paint(frame_[i]);
    Keep(image, repeated);
}

void FrameCache::Keep(const QImage& image, std::size_t length)
{
    ForgetDirty();
    const bool taken
        = length > 0 && kept_.Take(image, MaxRunsPerRow * static_cast<std::size_t>(image.height()));
    picture_ = taken ? Picture::Kept : Picture::Other;
    keptLength_ = taken ? length : 0;
}

void FrameCache::Restore(QImage& image, const Report& report)
{
    if (picture_ != Picture::Kept) {
        kept_.CopyInto(image, image.rect());
        report(LogicalRect(image));
    } else {
        for (const QRect& area : dirty_) {
            kept_.CopyInto(image, DeviceRect(image, area));
            report(area);
        }
    }
    picture_ = Picture::Kept;
    ForgetDirty();
}

void FrameCache::Track(const QImage& image, const QRect& area)
{
    if (picture_ != Picture::Kept || area.isEmpty())
        return;
    dirty_.push_back(area);
    dirtyArea_ += qint64(area.width()) * area.height();
    const QRect whole = LogicalRect(image);
    if (dirty_.size() > MaxDirtyAreas || dirtyArea_ > qint64(whole.width()) * whole.height()) {
        // Too much to track: the picture no longer counts as the kept one.
        picture_ = Picture::Other;
        ForgetDirty();
    }
}

void FrameCache::ForgetDirty()
{
    dirty_.clear();
    dirtyArea_ = 0;
}
