// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/InstrumentCommands.h"

#include "commands/Redraw.h"
#include "commands/StatusLine.h"
#include "scene/InstrumentText.h"
#include "scene/LabelPlacement.h"
#include "solutions/Solutions.h"

#include <algorithm>

namespace {

constexpr float LabelGap = 60; // between a dot and its read-out, scene units

// The picture again with what the instrument now shows; the construction comes back where the
// aim it belongs to still stands.
void ShowChange(SceneState& s, MainView& v)
{
    // Geometry is drawn again only when it is switched on, s.Shot is unset and no flight runs.
    RedrawKeepingTrail(s, v);
    if (s.GeometryOn && !s.Shot && !Running(v.Actions(), LongAction::Flight))
        ShowGeometry(v.Picture(), s, v);
}

// The dot's read-out beside it, up and to the right, or wherever it stands whole.
void ShowDotReadout(SceneState& s, MainView& v, const DotRef& ref, bool forCursor)
{
    // A ref that finds no trail or no dot shows nothing and leaves Reading as it was.
    const FlightTrail* trail = TrailOf(s.Measure, ref);
    const TrailDot* dot = DotOf(s.Measure, ref);
    if (!trail || !dot)
        return;
    const DotReading reading = ReadDot(*trail, *dot);
    v.SetReadout(Readout::DotReadout, DotText(reading, trail->Shot));
    const float width = v.ReadoutWidth(Readout::DotReadout);
    const float height = v.ReadoutHeight(Readout::DotReadout);
    // The wanted corner is LabelGap to the right of the dot and LabelGap plus the read-out's
    // height along y; a dot at (1000, 500) with a read-out 200 high wants (1060, 760), and
    // PlaceLabelWhole shifts it when the label would not fit whole on the canvas.
    const LabelPlace wanted { dot->X + LabelGap, dot->Y + LabelGap + height };
    const LabelPlace place
        = PlaceLabelWhole(wanted, dot->X, dot->Y, width, height, s.CanvasWidth, s.CanvasHeight);
    v.MoveReadout(Readout::DotReadout, place.Left, place.Top);
    v.ShowReadout(Readout::DotReadout, true);
    // Only the keyboard cursor writes the status line; hover and hold show the label alone.
    if (forCursor)
        v.SetStatus(CursorText(reading, trail->Shot, ref.Dot, trail->Dots.size()));
    // Graphs are told only when the dot being read changes, so resting on the same dot redraws
    // nothing there.
    if (s.Measure.Reading != ref) {
        s.Measure.Reading = ref;
        v.GraphsChanged();
    }
}

// The flight whose dots the cursor walks: paused, or ended with its dots on the canvas.
bool CursorCanWalk(const SceneState& s, MainView& v)
{
    const Instrument& in = s.Measure;
    if (!in.CurrentOnCanvas || in.Current.Dots.empty())
        return false;
    // A running flight can be walked only while it is paused and not yet celebrating.
    if (Running(v.Actions(), LongAction::Flight))
        return v.Pace().Paused && !v.Pace().Celebrating;
    return in.Current.Ended;
}

} // namespace

void KeepTrailsClick(SceneState& s, MainView& v, bool on)
{
    // Switching off drops the kept trails; the read-out is hidden and Graphs told in either case,
    // since the dot under it may have gone.
    s.Measure.KeepTrails = on;
    if (!on)
        s.Measure.Kept.clear();
    Picture1HoverEnd(s, v);
    ShowChange(s, v);
    v.GraphsChanged();
}

void ClearTrailsClick(SceneState& s, MainView& v)
{
    // A flight in the air keeps its own trail, which it draws whole at every step.
    if (Running(v.Actions(), LongAction::Flight))
        s.Measure.Kept.clear();
    else
        ClearTrails(s.Measure);
    Picture1HoverEnd(s, v);
    ShowChange(s, v);
    v.GraphsChanged();
}

void GridClick(SceneState& s, MainView& v, bool on)
{
    s.Measure.Grid = on;
    ShowChange(s, v);
}

// The flag is stored in every case, but only a flight in the air is drawn again; a paused one also
// retells its status line so the vx and vy it names follow the switch.
void VectorsClick(SceneState& s, MainView& v, bool on)
{
    s.Measure.Vectors = on;
    if (!FlightInAir(s, v))
        return;
    RedrawKeepingTrail(s, v);
    if (v.Pace().Paused)
        TellStatus(v, Moment::Flight, &s);
}

void Picture1Hover(SceneState& s, MainView& v, float x, float y, float reach)
{
    // No read-out while the target is dragged, so it cannot cover the drag.
    if (s.Dragging)
        return;
    const std::optional<DotRef> near = NearestDot(s.Measure, x, y, reach);
    if (!near) {
        Picture1HoverEnd(s, v);
        return;
    }
    ShowDotReadout(s, v, *near, false);
}

void Picture1HoverEnd(SceneState& s, MainView& v)
{
    v.ShowReadout(Readout::DotReadout, false);
    if (s.Measure.Reading) {
        s.Measure.Reading.reset();
        v.GraphsChanged();
    }
}

void Picture1Held(SceneState& s, MainView& v, float x, float y, float reach)
{
    if (s.Dragging)
        return;
    const std::optional<DotRef> near = NearestDot(s.Measure, x, y, reach);
    // The pointer's coordinate label stands only when no dot is near; a near dot's read-out takes
    // its place.
    v.ShowReadout(Readout::Label10, !near);
    if (near)
        ShowDotReadout(s, v, *near, false);
    else
        Picture1HoverEnd(s, v);
}

bool Picture1CursorKey(SceneState& s, MainView& v, CursorStep step)
{
    if (!CursorCanWalk(s, v))
        return false;
    Instrument& in = s.Measure;
    // CursorCanWalk has already checked that Dots is not empty, so this subtraction cannot wrap.
    const std::size_t last = in.Current.Dots.size() - 1;
    // Start from the cursor's dot, held to the last dot, when it belongs to the current flight;
    // otherwise start from the last dot.
    std::size_t at = in.Cursor && in.Cursor->Current ? std::min(in.Cursor->Dot, last) : last;
    // An unplaced cursor does not move on Back or Forward: the first key only puts it on the last
    // dot.
    const bool placed = in.Cursor && in.Cursor->Current;
    switch (step) {
    case CursorStep::First:
        at = 0;
        break;
    case CursorStep::Last:
        at = last;
        break;
    case CursorStep::Back:
        if (placed && at > 0)
            --at;
        break;
    case CursorStep::Forward:
        // On the last dot of a running, and so paused, flight, Forward declines and returns false,
        // and the period key goes to the window as a step.
        if (placed && at == last && Running(v.Actions(), LongAction::Flight))
            return false;
        if (placed && at < last)
            ++at;
        break;
    }
    in.Cursor = DotRef { true, 0, at };
    RedrawKeepingTrail(s, v);
    // Passing true also puts the dot's values on the status line.
    ShowDotReadout(s, v, *in.Cursor, true);
    return true;
}
