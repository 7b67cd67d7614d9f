// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"
#include "draw/PixelRect.h"

#include <span>

// What a back end does with its toolkit for the canvas machinery of CachedCanvas: paint a call
// on its pixels, keep a copy of its picture and lay parts of it back. Areas are in the pixels
// the back end counts in (Whole() says how many), the same ones it gives to
// CachedCanvas::Painted.
class PixelSurface {
public:
    virtual ~PixelSurface() = default;

    // The whole picture.
    virtual PixelRect Whole() const = 0;
    // Paints one call for real, in the canvas's present scale and the call's settings; a clear
    // fills the picture white.
    virtual void Paint(const DrawCall& call) = 0;
    // Keeps a copy of the whole picture as it is now, which the calls given made on a white
    // picture; false when it is not kept (the surface may find it too costly).
    virtual bool KeepCopy(std::span<const DrawCall> calls) = 0;
    // Lets the copy go.
    virtual void DropCopy() = 0;
    // Lays the kept copy back over this area of the picture.
    virtual void RestoreCopy(const PixelRect& area) = 0;
    // Tells whoever shows the picture that this area of it may have changed.
    virtual void Report(const PixelRect& area) = 0;
};
