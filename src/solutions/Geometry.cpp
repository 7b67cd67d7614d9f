// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "scene/Aim.h"
#include "scene/LabelPlacement.h"
#include "scene/SolutionMath.h"

#include <cmath>

namespace {

constexpr Rgb ConstructionGrey { 190, 190, 190 };
constexpr Rgb AimPointFill { 255, 0, 255 };
constexpr Rgb AimPointOutline { 0, 0, 0 };
constexpr float AimPointRadius = 20;
constexpr double ChevronAngle = 0.45; // radians between each arm of an edge mark and its line

// A line of the construction; one with an end that is not a number is left out.
void ConstructionLine(Canvas& canvas, float x1, float y1, float x2, float y2)
{
    if (AllFinite({ x1, y1, x2, y2 }))
        canvas.DrawLine(x1, y1, x2, y2, ConstructionGrey);
}

// A chevron with its tip at the edge point, pointing from (fromX, fromY) through it.
void EdgeChevron(
    Canvas& canvas, const SceneState& s, float fromX, float fromY, EdgePoint edge, Rgb colour)
{
    const double dx = edge.X - static_cast<double>(fromX);
    const double dy = edge.Y - static_cast<double>(fromY);
    const double length = std::hypot(dx, dy);
    if (!(length > 0))
        return;
    const double barb = s.CanvasWidth / 40.0;
    const double ux = -dx / length * barb, uy = -dy / length * barb;
    for (const double turn : { ChevronAngle, -ChevronAngle }) {
        const double x = edge.X + ux * std::cos(turn) - uy * std::sin(turn);
        const double y = edge.Y + ux * std::sin(turn) + uy * std::cos(turn);
        canvas.DrawLine(static_cast<float>(x), static_cast<float>(y), edge.X, edge.Y, colour);
    }
}

} // namespace

void MarkAimOffCanvas(Canvas& canvas, const SceneState& s, Rgb lineColour)
{
    const int pen = canvas.PenWidth;
    const Dash dash = canvas.DashStyle;
    canvas.DashStyle = Dash::Solid;
    canvas.PenWidth = 2;
    if (const auto edge
        = EdgeCrossing(s.HeadX, s.HeadY, s.AimX, s.AimY, s.CanvasWidth, s.CanvasHeight))
        EdgeChevron(canvas, s, s.HeadX, s.HeadY, *edge, lineColour);
    canvas.PenWidth = 3;
    if (const auto edge
        = EdgeCrossing(s.TargetX, s.TargetY, s.AimX, s.AimY, s.CanvasWidth, s.CanvasHeight))
        EdgeChevron(canvas, s, s.TargetX, s.TargetY, *edge, AimPointFill);
    canvas.PenWidth = pen;
    canvas.DashStyle = dash;
}

void ShowGeometry(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    UpdateAimPoint(s);

    canvas.DashStyle = Dash::Dashed;
    ConstructionLine(canvas, s.HeadX, s.HeadY, s.TargetX, s.TargetY);
    ConstructionLine(canvas, s.HeadX, s.HeadY, s.TargetX, s.HeadY);
    ConstructionLine(canvas, s.HeadX, s.HeadY, s.AimX, s.AimY);
    ConstructionLine(canvas, s.AimX, s.AimY, s.TargetX, s.TargetY);
    canvas.DashStyle = Dash::Solid;
    canvas.FillColor = AimPointFill;
    if (AllFinite({ s.AimX, s.AimY }))
        canvas.DrawCircle(s.AimX, s.AimY, AimPointRadius, AimPointOutline);
    MarkAimOffCanvas(canvas, s, ConstructionGrey);

    ComputeSides(s);
    for (int i = 0; i < 5; ++i) {
        const bool showable = SideShowable(s, i);
        if (showable)
            w.SetLabel7(i, SideCaption(s, i));
        w.ShowLabel7(i, showable);
    }
    for (int i = 0; i < 5; ++i) {
        if (SideShowable(s, i)) {
            // The length stands at the middle of its side, turned about it near an edge.
            const LabelPlace middle = SideLabelPlace(s, i);
            const LabelPlace place = PlaceLabelWhole(middle, middle.Left, middle.Top,
                w.Label7Width(i), w.Label7Height(i), s.CanvasWidth, s.CanvasHeight);
            w.MoveLabel7(i, place.Left, place.Top);
        }
    }
    w.SetMessage(std::string(GeometryNoAnswer(s)));
    w.ShowMessage(true);
}
