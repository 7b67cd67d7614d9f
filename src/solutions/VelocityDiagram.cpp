// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "scene/Aim.h"
#include "scene/LabelPlacement.h"
#include "scene/SolutionMath.h"

namespace {

constexpr Rgb VectorGrey { 120, 120, 120 };

} // namespace

void ShowVelocityDiagram(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    ComputeAim(s, w.AngleText(), w.SpeedText());
    const VelocityDiagram d = WorkOutVelocityDiagram(s);
    if (!d.NoAnswer.empty()) {
        w.SetMessage(std::string(d.NoAnswer));
        w.ShowMessage(true);
        return;
    }
    DrawVector(canvas, s, s.HeadX, s.HeadY, d.Xv, d.Yv); // Vi
    DrawVector(canvas, s, d.Xv, d.Yv, d.Xv, d.Yf); // dv
    DrawVector(canvas, s, s.HeadX, s.HeadY, d.Xv, d.Yf); // Vf
    DrawVector(canvas, s, s.HeadX, s.HeadY, d.Xv, d.Ym); // mean velocity

    for (int i = 5; i <= 7; ++i)
        w.ShowLabel7(i, true);
    // Each caption beside the place it names, whole on the canvas.
    auto placeCaption = [&](int index, LabelPlace wanted, float x, float y) {
        const LabelPlace place = PlaceLabelWhole(wanted, x, y, w.Label7Width(index),
            w.Label7Height(index), s.CanvasWidth, s.CanvasHeight);
        w.MoveLabel7(index, place.Left, place.Top);
    };
    w.SetLabel7(5, d.ViCaption);
    const LabelPlace vi = ViLabelPlace(d, w.Label7Width(5));
    placeCaption(5, vi, d.Xv / 2, vi.Top);
    w.SetLabel7(6, d.DvCaption);
    placeCaption(6, DvLabelPlace(d), d.Xv, d.Ym);
    w.SetLabel7(7, d.VfCaption);
    placeCaption(7, VfLabelPlace(d, w.Label7Height(7)), d.Xv / 2, d.Yf);

    // Drawn, the diagram empties the message line as the construction does: a sentence that
    // an earlier diagram or solution left there, why it had no answer, no longer holds. Its
    // visibility stays, so the captions of a demonstration running meanwhile still show.
    w.SetMessage(std::string());
}

void DrawVector(Canvas& canvas, const SceneState& s, const float& x1, const float& y1,
    const float& x2, const float& y2)
{
    // A vector of length 0 has no direction for its barbs, and one that is not a number has
    // no place: neither is drawn.
    const VectorBarbs barbs = BarbsOf(x1, y1, x2, y2, s.CanvasWidth);
    if (!barbs.Drawable)
        return;
    canvas.DrawLine(x1, y1, x2, y2, VectorGrey);
    canvas.DrawLine(barbs.X1, barbs.Y1, x2, y2, VectorGrey);
    canvas.DrawLine(barbs.X2, barbs.Y2, x2, y2, VectorGrey);
}
