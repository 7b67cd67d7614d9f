// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/TargetDrag.h"

#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "commands/Redraw.h"
#include "commands/StatusLine.h"
#include "scene/LabelPlacement.h"
#include "scene/Readouts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A read-out beside the place it tells about, whole on the canvas.
void PlaceReadout(
    const SceneState& s, MainView& v, Readout label, LabelPlace wanted, float x, float y)
{
    const LabelPlace place = PlaceLabelWhole(
        wanted, x, y, v.ReadoutWidth(label), v.ReadoutHeight(label), s.CanvasWidth, s.CanvasHeight);
    v.MoveReadout(label, place.Left, place.Top);
}

// Label8 stands right of the target, or left of it near the right edge.
void PlaceTargetLabel(const SceneState& s, MainView& v)
{
    PlaceReadout(s, v, Readout::Label8,
        { s.TargetX + v.ReadoutWidth(Readout::Label8) / 3, s.TargetY }, s.TargetX, s.TargetY);
}

// Label10 sits just above the pointer, or below it near the top edge.
void PlacePointerLabel(const SceneState& s, MainView& v, float x, float y)
{
    PlaceReadout(s, v, Readout::Label10, { x, y + v.ReadoutHeight(Readout::Label10) }, x, y);
}

// A dragged target is held on the canvas: its centre goes no further than the edges, however
// far the pointer goes, so that it can always be picked up again.
void HoldOnCanvas(const SceneState& s, float& x, float& y)
{
    x = std::clamp(x, 0.0f, static_cast<float>(s.CanvasWidth));
    y = std::clamp(y, 0.0f, static_cast<float>(s.CanvasHeight));
}

} // namespace

void Picture1MouseDown(SceneState& s, MainView& v, float x, float y)
{
    const double dx = static_cast<double>(x) - s.TargetX;
    const double dy = static_cast<double>(y) - s.TargetY;
    if (std::sqrt(dx * dx + dy * dy) < PickRadius) {
        s.Dragging = true;
        v.SetReadout(Readout::Label8, TargetReadout(s, s.TargetX, s.TargetY, 1));
        v.ShowReadout(Readout::Label8, true);
        PlaceTargetLabel(s, v);
        return;
    }
    PlacePointerLabel(s, v, x, y);
    v.ShowReadout(Readout::Label10, true);
    v.SetReadout(Readout::Label10, PointerReadout(s, x, y));
}

void Picture1MouseMove(SceneState& s, MainView& v, float x, float y)
{
    if (!s.Dragging) {
        PlacePointerLabel(s, v, x, y);
        v.SetReadout(Readout::Label10, PointerReadout(s, x, y));
        return;
    }
    HoldOnCanvas(s, x, y);
    s.TargetX = x;
    s.TargetY = y;
    const std::string text = TargetReadout(s, x, y, 1);
    v.SetReadout(Readout::Label4, text);
    v.SetReadout(Readout::Label8, text);
    PlaceTargetLabel(s, v);
    RedrawScene(s, v);
}

void Picture1ButtonLost(SceneState& s, MainView& v)
{
    if (s.Dragging)
        Picture1MouseUp(s, v, s.TargetX, s.TargetY);
    else
        v.ShowReadout(Readout::Label10, false);
}

void Picture1MouseUp(SceneState& s, MainView& v, float x, float y)
{
    if (s.Dragging) {
        EndFlight(s, v);
        HideLabel7(v);
        v.ShowMessage(false);
        const EnabledStates dropped = AfterDrop(v.Enabled());
        EnableKeepingFocus(v, dropped, dropped.Command4 ? Control::Command4 : Control::Command1);
        TellStatus(v, Moment::Drop);
        s.Dragging = false;
        v.ShowReadout(Readout::Label8, false);
        HoldOnCanvas(s, x, y);
        s.TargetX = x;
        s.TargetY = y;
        v.SetReadout(Readout::Label4, TargetReadout(s, x, y, 2));
        RedrawScene(s, v);
    } else {
        v.SetReadout(Readout::Label10, PointerReadout(s, x, y));
    }
    v.ShowReadout(Readout::Label10, false);
}

void Picture1KeyMove(SceneState& s, MainView& v, float dx, float dy)
{
    if (s.Dragging || !std::isfinite(s.TargetX) || !std::isfinite(s.TargetY))
        return;
    const float x = s.TargetX + dx, y = s.TargetY + dy;
    Picture1MouseDown(s, v, s.TargetX, s.TargetY);
    Picture1MouseMove(s, v, x, y);
    Picture1MouseUp(s, v, x, y);
}
