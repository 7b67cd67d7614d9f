// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "scene/LabelPlacement.h"
#include "scene/SolutionMath.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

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

    for (int i = 5; i <= 8; ++i)
        w.ShowLabel7(i, true);
    // Each caption beside the vector it names, whole on the canvas and clear of the archer and
    // of the captions placed before it; where its own place is taken, the next one offered.
    const float gap = static_cast<float>(s.CanvasWidth) / 200;
    // dv stands upright: a caption across it would hide where it ends.
    std::vector<LabelBox> taken { ArcherBox(s), { { d.Xv, d.Yv }, 0, d.Yv - d.Yf } };
    auto placeCaption
        = [&](int index, std::initializer_list<LabelPlace> offered, float x, float y) {
              const float width = w.Label7Width(index), height = w.Label7Height(index);
              ClearOf clear;
              clear.Labels = taken;
              clear.LabelGap = gap;
              const LabelPlace place = PlaceLabelClear(std::span(offered.begin(), offered.size()),
                  x, y, width, height, s.CanvasWidth, s.CanvasHeight, clear);
              w.MoveLabel7(index, place.Left, place.Top);
              taken.push_back({ place, width, height });
          };
    // Vi: to its upper left, else above its tip.
    w.SetLabel7(5, d.ViCaption);
    const LabelPlace vi = ViLabelPlace(d, w.Label7Width(5));
    placeCaption(
        5, { vi, { d.Xv - w.Label7Width(5), d.Yv + w.Label7Height(5) + gap } }, d.Xv / 2, vi.Top);
    // dv: beside its upper half, else left of it.
    w.SetLabel7(6, d.DvCaption);
    const float dvHeight = w.Label7Height(6);
    const LabelPlace dv = DvLabelPlace(d, dvHeight);
    placeCaption(6, { dv, { d.Xv - 100 - w.Label7Width(6), dv.Top } }, d.Xv, dv.Top - dvHeight / 2);
    // Vm: beside the mean velocity's tip, right of dv, else under it.
    w.SetLabel7(8, d.VmCaption);
    const LabelPlace vm = VmLabelPlace(d);
    placeCaption(8, { vm, { vm.Left, d.Ym - gap } }, d.Xv, d.Ym);
    // Vf: under Vf, else moved right clear of the archer's bow, else right of Vf's tip.
    w.SetLabel7(7, d.VfCaption);
    const LabelPlace vf = VfLabelPlace(d, w.Label7Height(7));
    const LabelBox archer = taken.front();
    placeCaption(7,
        { vf, { std::max(vf.Left, archer.Place.Left + archer.Width + gap), vf.Top },
            { d.Xv + 100, vf.Top } },
        d.Xv / 2, d.Yf);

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
