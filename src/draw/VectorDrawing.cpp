// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/VectorDrawing.h"

#include "draw/InstrumentDrawing.h"
#include "scene/Catalogue.h"
#include "scene/LabelPlacement.h"
#include "scene/Messages.h"
#include "scene/Number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr float HeadLength = 110; // the arrowhead's two strokes, scene units
constexpr float HeadSpread = 0.45f; // their angle to the shaft, radians
constexpr float LabelGap = 60; // between an arrow's tip and its label
constexpr float TipClearance = 70; // a label keeps this far from a tip and from the head
constexpr float DotClearance = 30;
constexpr int VectorPen = 2; // pixels
// Between two labels: each in its arrow's colour and beginning with its name, they do not read
// as one at a third of an em apart.
constexpr float LabelsApart = MarkTextSize / 3;

std::string Valued(const Message& message, double value, int decimals)
{
    return Say(message, { Decimal(FormatFixed(value, decimals)) });
}

VectorArrow ArrowFrom(float x, float y, double dx, double dy, double value, std::string label)
{
    return { x, y, static_cast<float>(x + dx), static_cast<float>(y + dy), value,
        std::move(label) };
}

// The arrow's direction as a unit vector; along (fallbackX, fallbackY) when it has no length.
std::array<float, 2> Direction(const VectorArrow& a, float fallbackX, float fallbackY)
{
    const float dx = a.ToX - a.FromX, dy = a.ToY - a.FromY;
    const float length = std::hypot(dx, dy);
    if (!(length >= 1))
        return { fallbackX, fallbackY };
    return { dx / length, dy / length };
}

void DrawArrow(Canvas& canvas, const VectorArrow& a, Rgb colour)
{
    const float dx = a.ToX - a.FromX, dy = a.ToY - a.FromY;
    const float length = std::hypot(dx, dy);
    // An arrow shorter than its head is only its label (vy at the top of the flight).
    if (!(length >= 1) || !std::isfinite(length))
        return;
    canvas.DrawLine(a.FromX, a.FromY, a.ToX, a.ToY, colour);
    const float head = std::min(HeadLength, length * 0.4f);
    const float back = std::atan2(-dy, -dx);
    for (const float side : { -HeadSpread, HeadSpread }) {
        canvas.DrawLine(a.ToX, a.ToY, a.ToX + head * std::cos(back + side),
            a.ToY + head * std::sin(back + side), colour);
    }
}

// The labels of the drawing, each placed clear of what it shows and of the labels before it.
class VectorLabels {
public:
    VectorLabels(Canvas& canvas, const SceneState& s)
        : canvas_(canvas)
        , s_(s)
    {
        discs_.push_back({ s.TargetX, s.TargetY, TargetRadius + DotClearance });
        discs_.push_back({ s.HeadX, s.HeadY, TipClearance });
    }

    void KeepClearOfTip(const VectorArrow& a) { discs_.push_back({ a.ToX, a.ToY, TipClearance }); }

    // The label beyond the arrow's tip along its direction (ux, uy), else around the tip, else
    // farther out: clear of everything where it can be, and never over another label.
    void Draw(const VectorArrow& a, float ux, float uy, Rgb colour)
    {
        const TextRoom room = TextBound(a.Label, MarkTextSize);
        const float w = room.Width, h = room.Ascent + room.Descent;
        const float cw = s_.CanvasWidth, ch = s_.CanvasHeight;
        // A tip beyond the canvas has its label where its arrow leaves the canvas.
        const float x = std::clamp(a.ToX, 0.0f, cw), y = std::clamp(a.ToY, 0.0f, ch);
        std::vector<LabelPlace> offered;
        for (const float g : { LabelGap, LabelGap + 2 * h, LabelGap + 4 * h, LabelGap + 7 * h }) {
            // The box that touches a circle of g around the tip in the direction, then the
            // places around the tip: right, left, over, under and the corners.
            const float cx = x + ux * (g + w / 2), cy = y + uy * (g + h / 2);
            offered.insert(offered.end(),
                { LabelPlace { cx - w / 2, cy + h / 2 }, LabelPlace { x + g, y + h / 2 },
                    LabelPlace { x - g - w, y + h / 2 }, LabelPlace { x - w / 2, y + g + h },
                    LabelPlace { x - w / 2, y - g }, LabelPlace { x + g, y + g + h },
                    LabelPlace { x - g - w, y + g + h }, LabelPlace { x + g, y - g },
                    LabelPlace { x - g - w, y - g } });
        }
        const ClearOf all { discs_, s_.Measure.Current.Dots, DotClearance, taken_, LabelsApart };
        LabelPlace place = PlaceLabelClear(offered, x, y, w, h, cw, ch, all);
        // Crowded (a steep flight puts v and vy side by side), a label keeps apart from the
        // others at least.
        if (CoversLabel(place, w, h)) {
            const ClearOf labels { {}, {}, 0, taken_, LabelsApart };
            place = PlaceLabelClear(offered, x, y, w, h, cw, ch, labels);
        }
        canvas_.DrawText(place.Left, place.Top - room.Ascent, a.Label, MarkFamily, MarkTextSize,
            TextAlign::Left, colour);
        taken_.push_back({ place, w, h });
    }

private:
    // Whether a box there comes within LabelsApart of a label placed before.
    bool CoversLabel(LabelPlace p, float w, float h) const
    {
        const float gap = LabelsApart;
        return std::any_of(taken_.begin(), taken_.end(), [&](const LabelBox& b) {
            return p.Left < b.Place.Left + b.Width + gap && b.Place.Left < p.Left + w + gap
                && p.Top - h < b.Place.Top + gap && b.Place.Top - b.Height < p.Top + gap;
        });
    }

    Canvas& canvas_;
    const SceneState& s_;
    std::vector<Disc> discs_;
    std::vector<LabelBox> taken_;
};

void DrawDrag(Canvas& canvas, const VectorArrow& drag, VectorLabels& labels)
{
    DrawArrow(canvas, drag, DragColour);
    labels.KeepClearOfTip(drag);
    const auto [ux, uy] = Direction(drag, -1, 0);
    labels.Draw(drag, ux, uy, DragColour);
}

} // namespace

HeadVectors HeadVectorsOf(const SceneState& s, const DragForce& drag)
{
    const VelocityComponents c = HeadComponents(s);
    const double vx = c.X, vy = c.Y;
    const double speed = std::hypot(vx, vy);
    const double k = VectorUnitsPerSpeed;
    const float hx = s.HeadX, hy = s.HeadY;
    HeadVectors out;
    out.V = ArrowFrom(hx, hy, vx * k, vy * k, speed, Valued(Msg::VectorV, speed, 2));
    out.Vx = ArrowFrom(hx, hy, vx * k, 0, vx, Valued(Msg::VectorVx, vx, 2));
    out.Vy = ArrowFrom(hx, hy, 0, vy * k, vy, Valued(Msg::VectorVy, vy, 2));
    // The forces act on the arrow as a whole: they are drawn from its tail, where they cross
    // neither its shaft nor the velocities at its head.
    const double g = s.Physics.Gravity;
    const double a = VectorUnitsPerAcceleration;
    out.G = ArrowFrom(s.TailX, s.TailY, 0, -g * a, g,
        Say(Msg::VectorG, { Decimal(FormatGeneral(static_cast<float>(g))) }));
    if (!drag.None()) {
        const double force = std::hypot(drag.X, drag.Y);
        out.Drag = ArrowFrom(s.TailX, s.TailY, drag.X / drag.Mass * a, drag.Y / drag.Mass * a,
            force, Valued(Msg::VectorDrag, force, 2));
    }
    return out;
}

void DrawHeadVectors(Canvas& canvas, const SceneState& s, const DragForce& drag)
{
    const HeadVectors h = HeadVectorsOf(s, drag);
    canvas.PenWidth = VectorPen;
    // The rectangle that vx and vy span, closed up to v's tip.
    canvas.DashStyle = Dash::Dashed;
    canvas.DrawLine(h.Vx.ToX, h.Vx.ToY, h.V.ToX, h.V.ToY, VyColour);
    canvas.DrawLine(h.Vy.ToX, h.Vy.ToY, h.V.ToX, h.V.ToY, VxColour);
    canvas.DashStyle = Dash::Solid;
    DrawArrow(canvas, h.Vx, VxColour);
    DrawArrow(canvas, h.Vy, VyColour);
    DrawArrow(canvas, h.V, VelocityColour);
    DrawArrow(canvas, h.G, GravityColour);

    // A head beyond the canvas has no labels: they would pile up at its edge, telling of
    // nothing in sight (the status line of a paused flight still names vx and vy).
    if (!(s.HeadX >= 0 && s.HeadX <= s.CanvasWidth && s.HeadY >= 0 && s.HeadY <= s.CanvasHeight)) {
        canvas.PenWidth = 1;
        return;
    }
    VectorLabels labels(canvas, s);
    for (const VectorArrow* a : { &h.V, &h.Vx, &h.Vy, &h.G })
        labels.KeepClearOfTip(*a);
    const auto [vx, vy] = Direction(h.V, 1, 0);
    labels.Draw(h.V, vx, vy, VelocityColour);
    labels.Draw(h.Vx, h.Vx.Value < 0 ? -1.0f : 1.0f, 0, VxColour);
    labels.Draw(h.Vy, 0, h.Vy.Value < 0 ? -1.0f : 1.0f, VyColour);
    labels.Draw(h.G, 0, -1, GravityColour);
    // Where air resistance is on, the force it puts on the arrow.
    if (h.Drag)
        DrawDrag(canvas, *h.Drag, labels);
    canvas.PenWidth = 1;
}

void DrawDragForce(Canvas& canvas, const SceneState& s, const DragForce& drag)
{
    const HeadVectors h = HeadVectorsOf(s, drag);
    if (!h.Drag)
        return;
    canvas.PenWidth = VectorPen;
    VectorLabels labels(canvas, s);
    DrawDrag(canvas, *h.Drag, labels);
    canvas.PenWidth = 1;
}
