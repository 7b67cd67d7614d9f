// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/DrawCall.h"

#include <string>
#include <string_view>

// The drawing surface the program paints on. Coordinates are user coordinates set by
// SetUserScale (the program uses scene units, y up). What is drawn stays until ClearCanvas.
// The settings below persist between calls: every drawing procedure sets what it needs right
// before the call that needs it.
class Canvas {
public:
    virtual ~Canvas() = default;

    int PenWidth = 1; // whole pixels
    Dash DashStyle = Dash::Solid;
    Fill FillMode = Fill::Solid;
    Rgb FillColor { 255, 0, 0 };

    // User coordinates for all later calls: (left, top) is the upper-left corner of the
    // surface, (right, bottom) the lower-right one.
    void SetUserScale(float left, float top, float right, float bottom)
    {
        Call(DrawCall::Op::Scale, { left, top, right, bottom }, {});
    }
    // Erases the whole surface to white.
    void ClearCanvas() { Call(DrawCall::Op::Clear, {}, {}); }
    // A straight line in PenWidth and DashStyle.
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour)
    {
        Call(DrawCall::Op::Line, { x1, y1, x2, y2 }, colour);
    }
    // The axis-parallel rectangle with these corners, outlined in colour; its inside is
    // filled with FillColor when FillMode is solid.
    void DrawBox(float x1, float y1, float x2, float y2, Rgb colour)
    {
        Call(DrawCall::Op::Box, { x1, y1, x2, y2 }, colour);
    }
    // That rectangle filled solid in colour, whatever FillMode and FillColor say.
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour)
    {
        Call(DrawCall::Op::FillBox, { x1, y1, x2, y2 }, colour);
    }
    // An ellipse around (x, y) outlined in colour, filled like DrawBox. aspect 1 draws a
    // circle of radius r; aspect >= 1 makes r the vertical radius and r / aspect the
    // horizontal one.
    void DrawEllipse(float x, float y, float r, Rgb colour, float aspect)
    {
        Call(DrawCall::Op::Ellipse, { x, y, r, aspect }, colour);
    }
    // The arc of the circle of radius r around (x, y), counter-clockwise from start to end,
    // radians from the +x axis. A negative angle is taken by its absolute value, and a
    // radius is then drawn from the centre to the arc's point at that angle.
    void DrawArc(float x, float y, float r, Rgb colour, float start, float end)
    {
        Call(DrawCall::Op::Arc, { x, y, r, start, end }, colour);
    }
    // A dot whose size follows PenWidth.
    void SetPoint(float x, float y, Rgb colour) { Call(DrawCall::Op::Point, { x, y }, colour); }
    // A circle: DrawEllipse with aspect 1.
    void DrawCircle(float x, float y, float r, Rgb colour) { DrawEllipse(x, y, r, colour, 1.0f); }
    // One line of text (UTF-8) in colour, in the family the layout names (the surface finds
    // the installed font for it) at size scene units from the top of its em to the bottom.
    // (x, y) lies on its baseline, at the end or the middle that align says. No setting is
    // read; the call carries them as every call does.
    void DrawText(float x, float y, std::string_view utf8, std::string_view family, float size,
        TextAlign align, Rgb colour)
    {
        DrawCall call { DrawCall::Op::Text, { x, y, size }, colour,
            { PenWidth, DashStyle, FillMode, FillColor } };
        call.Words = CanvasText(utf8, family);
        call.Align = align;
        Draw(call);
    }

    // Every call above arrives here as one record, with the settings in force: a surface
    // implements this alone.
    virtual void Draw(const DrawCall& call) = 0;

private:
    void Call(DrawCall::Op what, std::array<float, 5> args, Rgb colour)
    {
        Draw({ what, args, colour, { PenWidth, DashStyle, FillMode, FillColor } });
    }
};
