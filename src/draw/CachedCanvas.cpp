// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/CachedCanvas.h"

#include <algorithm>
#include <cmath>

CachedCanvas::CachedCanvas(int widthPx, int heightPx)
{
    scale_ = { 0, 0, static_cast<float>(widthPx), static_cast<float>(heightPx),
        static_cast<double>(widthPx), static_cast<double>(heightPx) };
}

void CachedCanvas::Draw(const DrawCall& call)
{
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Scale:
        SetScale({ a[0], a[1], a[2], a[3] });
        break;
    case DrawCall::Op::Clear:
        made_.Clear();
        cache_.Clear(*this);
        break;
    default: {
        const DrawCall used = WithSettingsUsed(call);
        made_.Add(used, Corners());
        if (!cache_.Defer(used, *this))
            Paint(used);
        break;
    }
    }
}

void CachedCanvas::SetFrameCache(bool on)
{
    Settle();
    cache_.SetEnabled(on, *this);
}

void CachedCanvas::PaintMade()
{
    const UserScale present = scale_;
    for (const PictureCalls::Made& made : made_.Calls()) {
        SetCorners(made.Scale);
        Paint(made.Call);
    }
    scale_ = present;
}

std::array<float, 4> CachedCanvas::Corners() const
{
    return { scale_.Left, scale_.Top, scale_.Right, scale_.Bottom };
}

void CachedCanvas::SetCorners(const std::array<float, 4>& corners)
{
    scale_.Left = corners[0];
    scale_.Top = corners[1];
    scale_.Right = corners[2];
    scale_.Bottom = corners[3];
}

void CachedCanvas::SetScale(const std::array<float, 4>& corners)
{
    if (!UsableCorners(corners) || corners == Corners())
        return;
    // Calls held back are laid down in the scale they were made in; then the remembered calls
    // no longer tell what they paint.
    Settle();
    cache_.Forget(*this);
    SetCorners(corners);
}

bool UsableCorners(const std::array<float, 4>& c)
{
    return std::all_of(c.begin(), c.end(), [](float v) { return std::isfinite(v); }) && c[0] != c[2]
        && c[1] != c[3];
}

DrawCall WithSettingsUsed(const DrawCall& call)
{
    DrawCall used = call;
    const CanvasSettings all = call.Settings;
    used.Settings = {};
    used.Settings.PenWidth = all.PenWidth;
    switch (call.What) {
    case DrawCall::Op::Box:
    case DrawCall::Op::Ellipse:
        used.Settings = all; // outline and fill
        break;
    case DrawCall::Op::Line:
    case DrawCall::Op::Arc:
        used.Settings.DashStyle = all.DashStyle;
        break;
    case DrawCall::Op::FillBox: // one colour, the pen's width around it
    case DrawCall::Op::Point: // a square as wide as the pen
    case DrawCall::Op::Scale:
    case DrawCall::Op::Clear:
        break;
    case DrawCall::Op::Text: // the font alone
        used.Settings = {};
        break;
    }
    return used;
}
