// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/InstrumentDrawing.h"

#include "draw/Palette.h"
#include "scene/InstrumentText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The seven strokes of a digit: top, upper right, lower right, bottom, lower left, upper left,
// middle.
enum Segment : std::uint8_t { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
constexpr std::array<std::uint8_t, 10> DigitSegments {
    A | B | C | D | E | F, // 0
    B | C, // 1
    A | B | G | E | D, // 2
    A | B | G | C | D, // 3
    F | G | B | C, // 4
    A | F | G | C | D, // 5
    A | F | G | E | D | C, // 6
    A | B | C, // 7
    A | B | C | D | E | F | G, // 8
    A | B | C | D | F | G, // 9
};

constexpr float MarkerRadius = 40;
constexpr float CrossArm = 45;
constexpr float CursorRadius = 70;
constexpr float LabelGap = 60;

float Advance(float height)
{
    return height * 0.75f;
}

void DrawSegments(Canvas& canvas, float x, float y, float h, std::uint8_t segments, Rgb colour)
{
    const float w = h / 2, mid = y + h / 2, top = y + h;
    if (segments & A)
        canvas.DrawLine(x, top, x + w, top, colour);
    // Upright strokes that meet at the middle are one line: fewer calls for each redraw.
    if ((segments & B) && (segments & C))
        canvas.DrawLine(x + w, top, x + w, y, colour);
    else if (segments & B)
        canvas.DrawLine(x + w, top, x + w, mid, colour);
    else if (segments & C)
        canvas.DrawLine(x + w, mid, x + w, y, colour);
    if (segments & D)
        canvas.DrawLine(x, y, x + w, y, colour);
    if ((segments & E) && (segments & F))
        canvas.DrawLine(x, top, x, y, colour);
    else if (segments & E)
        canvas.DrawLine(x, mid, x, y, colour);
    else if (segments & F)
        canvas.DrawLine(x, top, x, mid, colour);
    if (segments & G)
        canvas.DrawLine(x, mid, x + w, mid, colour);
}

void DrawRing(Canvas& canvas, float x, float y, Rgb colour)
{
    canvas.FillMode = Fill::Transparent;
    canvas.DrawCircle(x, y, MarkerRadius, colour);
    canvas.FillMode = Fill::Solid;
}

} // namespace

float StrokeTextWidth(std::string_view text, float height)
{
    return static_cast<float>(text.size()) * Advance(height);
}

void DrawStrokeText(
    Canvas& canvas, float x, float y, std::string_view text, float height, Rgb colour)
{
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            DrawSegments(
                canvas, x, y, height, DigitSegments.at(static_cast<std::size_t>(c - '0')), colour);
        } else if (c == '-') {
            DrawSegments(canvas, x, y, height, G, colour);
        } else if (c == '.') {
            canvas.DrawLine(x + height / 8, y, x + height / 4, y, colour);
        } else if (c == 'm') {
            // Three legs under a roof at half height.
            const float w = height / 2, mid = y + height / 2;
            canvas.DrawLine(x, mid, x + w, mid, colour);
            canvas.DrawLine(x, mid, x, y, colour);
            canvas.DrawLine(x + w / 2, mid, x + w / 2, y, colour);
            canvas.DrawLine(x + w, mid, x + w, y, colour);
        }
        x += Advance(height);
    }
}

void DrawGrid(Canvas& canvas, const SceneState& s)
{
    const float width = s.CanvasWidth, height = s.CanvasHeight;
    const float margin = TextHeight / 3;
    for (float x = GridStep; x < width; x += GridStep) {
        canvas.DrawLine(x, 0, x, height, GridColour);
        const std::string metres = std::to_string(std::lround(x * s.MetresPerUnit));
        // Along the top edge, clear of the marks that shots leave on the ground.
        DrawStrokeText(
            canvas, x + margin, height - margin - TextHeight, metres, TextHeight, GridLabelColour);
    }
    for (float y = GridStep; y < height; y += GridStep) {
        canvas.DrawLine(0, y, width, y, GridColour);
        const std::string metres = std::to_string(std::lround(y * s.MetresPerUnit));
        DrawStrokeText(
            canvas, margin, y - margin - TextHeight, metres, TextHeight, GridLabelColour);
    }
}

void DrawTrailMarks(Canvas& canvas, const FlightTrail& trail, Rgb colour, bool measures)
{
    if (!trail.Ended || !std::isfinite(trail.ApexY))
        return;
    const double mpu = trail.MetresPerUnit;
    DrawRing(canvas, trail.ApexX, trail.ApexY, colour);
    if (measures) {
        DrawStrokeText(canvas, trail.ApexX + MarkerRadius + LabelGap / 2,
            trail.ApexY - TextHeight / 2, ApexLabel(trail.ApexY * mpu), TextHeight, colour);
    }
    if (trail.Shot > 0) {
        // The number stands a line above the ring, clear of the height beside it.
        const std::string number = std::to_string(trail.Shot);
        DrawStrokeText(canvas, trail.ApexX - StrokeTextWidth(number, TextHeight) / 2,
            trail.ApexY + MarkerRadius + TextHeight, number, TextHeight, colour);
    }
    // The end lies on or just under the ground line: its cross stands on the ground.
    const float endY = std::max(trail.EndY, 0.0f);
    canvas.DrawLine(
        trail.EndX - CrossArm, endY - CrossArm, trail.EndX + CrossArm, endY + CrossArm, colour);
    canvas.DrawLine(
        trail.EndX - CrossArm, endY + CrossArm, trail.EndX + CrossArm, endY - CrossArm, colour);
    if (measures) {
        DrawStrokeText(canvas, trail.EndX + CrossArm + LabelGap / 2, endY + LabelGap / 2,
            EndLabel(trail.EndX * mpu), TextHeight, colour);
    }
}

void DrawTrailDots(Canvas& canvas, const FlightTrail& trail, Rgb colour)
{
    for (const TrailDot& dot : trail.Dots)
        canvas.SetPoint(dot.X, dot.Y, colour);
}

void DrawTrailWithMarks(Canvas& canvas, const FlightTrail& trail, Rgb colour, bool measures)
{
    DrawTrailDots(canvas, trail, colour);
    DrawTrailMarks(canvas, trail, colour, measures);
}

void DrawCursor(Canvas& canvas, const Instrument& in)
{
    if (!in.Cursor)
        return;
    if (const TrailDot* dot = DotOf(in, *in.Cursor)) {
        canvas.FillMode = Fill::Transparent;
        canvas.DrawCircle(dot->X, dot->Y, CursorRadius, TargetRed);
        canvas.FillMode = Fill::Solid;
    }
}

void DrawKeptTrails(Canvas& canvas, const Instrument& in)
{
    if (!in.KeepTrails)
        return;
    for (const FlightTrail& trail : in.Kept)
        DrawTrailWithMarks(canvas, trail, KeptTrailColour, false);
}

void DrawInstrument(Canvas& canvas, const Instrument& in)
{
    if (in.CurrentOnCanvas)
        DrawTrailWithMarks(canvas, in.Current, Black, true);
    DrawCursor(canvas, in);
}
