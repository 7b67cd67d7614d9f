// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/InstrumentDrawing.h"

#include "draw/Palette.h"
#include "scene/InstrumentText.h"
#include "scene/LabelPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr float MarkerRadius = 40;
constexpr float CrossArm = 45;
constexpr float CursorRadius = 70;
constexpr float LabelGap = 60;
// Around a dot of a trail and the target's disc, a label keeps this much room.
constexpr float DotClearance = 30;

void DrawRing(Canvas& canvas, float x, float y, Rgb colour)
{
    canvas.FillMode = Fill::Transparent;
    canvas.DrawCircle(x, y, MarkerRadius, colour);
    canvas.FillMode = Fill::Solid;
}

// A label's box as the placement sees it.
struct TextBox {
    std::string Text;
    float Width = 0, Height = 0, Ascent = 0;
};

TextBox BoxOf(std::string text)
{
    const TextRoom room = TextBound(text, MarkTextSize);
    return { std::move(text), room.Width, room.Ascent + room.Descent, room.Ascent };
}

// Draws the text in the box placed: flush with the box's end that faces the point it tells
// about, or centred over or under it. The box is a bound, so the text stays inside it.
void DrawPlaced(Canvas& canvas, const TextBox& box, LabelPlace place, float pointX, Rgb colour)
{
    const float baseline = place.Top - box.Ascent;
    if (place.Left + box.Width <= pointX) {
        canvas.DrawText(place.Left + box.Width, baseline, box.Text, MarkFamily, MarkTextSize,
            TextAlign::Right, colour);
    } else if (place.Left >= pointX) {
        canvas.DrawText(
            place.Left, baseline, box.Text, MarkFamily, MarkTextSize, TextAlign::Left, colour);
    } else {
        canvas.DrawText(place.Left + box.Width / 2, baseline, box.Text, MarkFamily, MarkTextSize,
            TextAlign::Centre, colour);
    }
}

// The labels of one trail, each placed clear of what the trail and the scene already show
// and of the labels placed before it.
class TrailLabels {
public:
    TrailLabels(Canvas& canvas, const SceneState& s, const FlightTrail& trail, Rgb colour)
        : canvas_(canvas)
        , s_(s)
        , colour_(colour)
    {
        discs_ = { Disc { s.TargetX, s.TargetY, TargetRadius + DotClearance },
            Disc { trail.ApexX, trail.ApexY, MarkerRadius },
            Disc {
                trail.EndX, std::max(trail.EndY, 0.0f), CrossArm * std::numbers::sqrt2_v<float> } };
        dots_ = trail.Dots;
    }

    // offered gives the places for a box of that size, best first.
    template <typename Offer>
    void Draw(std::string text, float pointX, float pointY, const Offer& offer)
    {
        const TextBox box = BoxOf(std::move(text));
        const std::vector<LabelPlace> offered = offer(box.Width, box.Height);
        // An em between labels: two texts side by side never read as one.
        const ClearOf clear { discs_, dots_, DotClearance, taken_, MarkTextSize };
        const LabelPlace place = PlaceLabelClear(
            offered, pointX, pointY, box.Width, box.Height, s_.CanvasWidth, s_.CanvasHeight, clear);
        DrawPlaced(canvas_, box, place, pointX, colour_);
        taken_.push_back({ place, box.Width, box.Height });
    }

private:
    Canvas& canvas_;
    const SceneState& s_;
    Rgb colour_;
    std::array<Disc, 3> discs_;
    std::span<const TrailDot> dots_;
    std::vector<LabelBox> taken_;
};

} // namespace

void DrawGrid(Canvas& canvas, const SceneState& s)
{
    const float width = s.CanvasWidth, height = s.CanvasHeight;
    const float margin = MarkTextSize / 3;
    const float ascent = TextBound("0", MarkTextSize).Ascent;
    for (float x = GridStep; x < width; x += GridStep) {
        canvas.DrawLine(x, 0, x, height, GridColour);
        const std::string metres = std::to_string(std::lround(x * s.MetresPerUnit));
        // Along the top edge, clear of the marks that shots leave on the ground.
        canvas.DrawText(x + margin, height - margin - ascent, metres, MarkFamily, MarkTextSize,
            TextAlign::Left, GridLabelColour);
    }
    for (float y = GridStep; y < height; y += GridStep) {
        canvas.DrawLine(0, y, width, y, GridColour);
        const std::string metres = std::to_string(std::lround(y * s.MetresPerUnit));
        canvas.DrawText(margin, y - margin - ascent, metres, MarkFamily, MarkTextSize,
            TextAlign::Left, GridLabelColour);
    }
}

void DrawTrailMarks(
    Canvas& canvas, const SceneState& s, const FlightTrail& trail, Rgb colour, bool measures)
{
    if (!trail.Ended || !std::isfinite(trail.ApexY))
        return;
    const double mpu = trail.MetresPerUnit;
    const float ax = trail.ApexX, ay = trail.ApexY;
    DrawRing(canvas, ax, ay, colour);
    // The end lies on or just under the ground line: its cross stands on the ground.
    const float ex = trail.EndX, ey = std::max(trail.EndY, 0.0f);
    canvas.DrawLine(ex - CrossArm, ey - CrossArm, ex + CrossArm, ey + CrossArm, colour);
    canvas.DrawLine(ex - CrossArm, ey + CrossArm, ex + CrossArm, ey - CrossArm, colour);

    TrailLabels labels(canvas, s, trail, colour);
    constexpr float gap = LabelGap / 2;
    const float ring = MarkerRadius + gap;
    if (trail.Shot > 0) {
        // The number stands over the ring, else under it or beside it.
        labels.Draw(std::to_string(trail.Shot), ax, ay, [&](float w, float h) {
            return std::vector<LabelPlace> { { ax - w / 2, ay + ring + h },
                { ax - w / 2, ay - ring }, { ax + ring, ay + h / 2 },
                { ax - ring - w, ay + h / 2 } };
        });
    }
    if (measures) {
        // The height inside the arch under the apex, where a trail leaves room, else beside
        // the ring.
        labels.Draw(ApexLabel(ay * mpu), ax, ay, [&](float w, float h) {
            // Else over the shot's number, a line above it.
            const float overNumber = ay + ring + 2 * h + MarkTextSize;
            return std::vector<LabelPlace> { { ax - w / 2, ay - ring }, { ax + ring, ay + h / 2 },
                { ax - ring - w, ay + h / 2 }, { ax + ring, ay - ring },
                { ax - ring - w, ay - ring }, { ax - w / 2, overNumber },
                { ax + ring, ay + ring + h }, { ax - ring - w, ay + ring + h } };
        });
        // The distance over the ground beside the cross, on the side the trail did not come
        // from where it can.
        const float cross = CrossArm + gap;
        labels.Draw(EndLabel(ex * mpu), ex, ey, [&](float w, float h) {
            return std::vector<LabelPlace> { { ex + cross, ey + gap + h },
                { ex - cross - w, ey + gap + h }, { ex - w / 2, ey + cross + h },
                { ex + cross, ey - gap }, { ex - cross - w, ey - gap } };
        });
    }
}

void DrawTrailDots(Canvas& canvas, const FlightTrail& trail, Rgb colour)
{
    for (const TrailDot& dot : trail.Dots)
        canvas.SetPoint(dot.X, dot.Y, colour);
}

void DrawTrailWithMarks(
    Canvas& canvas, const SceneState& s, const FlightTrail& trail, Rgb colour, bool measures)
{
    DrawTrailDots(canvas, trail, colour);
    DrawTrailMarks(canvas, s, trail, colour, measures);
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

void DrawKeptTrails(Canvas& canvas, const SceneState& s)
{
    if (!s.Measure.KeepTrails)
        return;
    for (const FlightTrail& trail : s.Measure.Kept)
        DrawTrailWithMarks(canvas, s, trail, KeptTrailColour, false);
}

void DrawInstrument(Canvas& canvas, const SceneState& s)
{
    const Instrument& in = s.Measure;
    if (in.CurrentOnCanvas)
        DrawTrailWithMarks(canvas, s, in.Current, Black, true);
    DrawCursor(canvas, in);
}
