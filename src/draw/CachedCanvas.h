// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "draw/FrameCache.h"
#include "draw/PictureCalls.h"
#include "draw/PixelSurface.h"
#include "draw/UserScale.h"

#include <array>

// What makes a canvas on pixels cheap to redraw, whatever toolkit paints the pixels: the user
// scale, the list of the calls that made the picture (so that it can be painted again at
// another size) and the frame cache that lays most of a redraw down from a kept copy. A back
// end derives from it and implements PixelSurface: it paints one call at a time, reports
// through Painted what it painted, and keeps and lays back copies of its picture.
class CachedCanvas : public Canvas, protected PixelSurface {
public:
    const UserScale& Scale() const { return scale_; }

    void Draw(const DrawCall& call) override;
    // Lays down the calls held back; before the picture is shown or read.
    void Settle() { cache_.Settle(*this); }
    // Off, every call is painted anew; the picture is the same either way.
    void SetFrameCache(bool on);

protected:
    // A picture of this many logical pixels, in user coordinates that are its pixels.
    CachedCanvas(int widthPx, int heightPx);

    // After painting a call: the area of the picture (in the pixels of Whole()) it may have
    // changed.
    void Painted(const PixelRect& area) { cache_.Painted(area, Whole()); }
    // The picture was replaced (a new size or pixel ratio): the frame cache starts afresh.
    void ForgetFrames() { cache_.Forget(*this); }
    // The calls that made the present picture.
    const PictureCalls& Made() const { return made_; }
    // Paints them again, each in the scale it was made in; the scale stays the present one.
    void PaintMade();
    // The user coordinates of the corners (left, top, right, bottom), for calls painted in the
    // scale they were made in.
    std::array<float, 4> Corners() const;
    void SetCorners(const std::array<float, 4>& corners);

    UserScale scale_;

private:
    void SetScale(const std::array<float, 4>& corners);

    FrameCache cache_;
    PictureCalls made_;
};

// Corners that make a scale: numbers, apart across and down.
bool UsableCorners(const std::array<float, 4>& corners);

// The call with only the settings that its kind of shape is painted with; the others are left
// at their defaults. Two calls that paint the same pixels are then equal, whatever fill the
// canvas was left with before a filled box or a line: the frame cache knows a frame for a
// repeat of the last one by its calls.
DrawCall WithSettingsUsed(const DrawCall& call);
