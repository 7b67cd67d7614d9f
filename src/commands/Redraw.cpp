// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Redraw.h"

#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "draw/VectorDrawing.h"
#include "scene/Flight.h"
#include "scene/Lab.h"

#include <cmath>
#include <optional>

namespace {

// The force of the air on the arrow now, for its arrow among the vectors: none in the lesson's
// vacuum. Air resistance supplies it here.
// The air's drag on the arrow as it flies now, newtons, against its velocity; none in a vacuum.
DragForce DragOnArrow(const SceneState& s)
{
    if (!s.Physics.AirResistance)
        return {};
    const double root = std::sqrt(static_cast<double>(s.MetresPerUnit));
    const double vx = s.Vx * root, vy = s.Vy * root; // m/s
    const double perSpeed = ArrowMass * DragPerMetre() * std::hypot(vx, vy);
    return { -perSpeed * vx, -perSpeed * vy, ArrowMass };
}

} // namespace

bool FlightInAir(const SceneState& s, MainView& v)
{
    return Running(v.Actions(), LongAction::Flight) && !v.Pace().Celebrating && !s.Hit
        && FlightGoesOn(s);
}

void RedrawScene(SceneState& s, MainView& v)
{
    DrawScene(v.Picture(), s, s.TailX, s.TailY, s.HeadX, s.HeadY);
    // The trails that the instrument keeps come back with every picture; without keeping,
    // a redraw wipes the latest flight's dots as it always has.
    Instrument& in = s.Measure;
    in.CurrentOnCanvas = in.KeepTrails && in.Current.Ended && !in.Current.Dots.empty();
    if (!in.CurrentOnCanvas && in.Cursor && in.Cursor->Current)
        in.Cursor.reset();
    DrawInstrument(v.Picture(), s);
    // The Lab's vectors go with the arrow while it flies: every step's picture draws them
    // anew, so they leave no trace when it moves on or lands.
    if (in.Vectors && FlightInAir(s, v))
        DrawHeadVectors(v.Picture(), s, DragOnArrow(s));
}

void RedrawKeepingTrail(SceneState& s, MainView& v)
{
    const bool shown = s.Measure.CurrentOnCanvas;
    const std::optional<DotRef> cursor = s.Measure.Cursor;
    RedrawScene(s, v);
    if (shown && !s.Measure.CurrentOnCanvas) {
        s.Measure.CurrentOnCanvas = true;
        s.Measure.Cursor = cursor;
        DrawTrailDots(v.Picture(), s.Measure.Current, Black);
        DrawCursor(v.Picture(), s.Measure);
    }
}

void HideLabel7(MainView& v)
{
    for (int i = 0; i < Label7Count; ++i)
        v.ShowLabel7(i, false);
}
