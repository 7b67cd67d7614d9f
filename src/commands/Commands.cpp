// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"

#include "commands/FlightLoop.h"
#include "commands/Redraw.h"
#include "commands/StatusLine.h"
#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "scene/Readouts.h"
#include "solutions/Solutions.h"

namespace {

// A shot and what follows it: afterwards only RESET leads on.
Task<void> Shot(SceneState& s, MainView& v)
{
    co_await Fly(s, v);
    EnableKeepingFocus(v, AfterFlight(v.Enabled()), Control::Command1);
}

// The demonstration and what follows it; cut short (asked for again), nothing follows.
Task<void> Demonstration(SceneState& s, MainView& v)
{
    const bool ended = co_await DemonstrateLaunchSpeed(v.Picture(), s, v);
    if (!ended)
        co_return;
    v.Enable(AfterDemonstration(v.Enabled()));
    TellStatus(v, Moment::DemonstrationEnd, &s);
    // A command given during the demonstration may have withdrawn ADJUST; the focus then
    // stays where it is.
    if (v.Enabled().Command4)
        v.Focus(Control::Command4);
}

} // namespace

void EnableKeepingFocus(MainView& v, const EnabledStates& states, Control next)
{
    // The focus moves before the button that has it is withdrawn: withdrawn first, it would
    // pass on through the focus chain (to QUIT after SHOOT), and a screen reader says each stop.
    const std::optional<Control> focused = v.FocusedControl();
    if (focused && !states.Of(*focused) && states.Of(next)) {
        EnabledStates now = v.Enabled();
        if (next == Control::Command4 && !now.Command4) {
            now.Command4 = true;
            v.Enable(now);
        }
        v.Focus(next);
    }
    v.Enable(states);
}

void LockSolutions(MainView& v)
{
    v.ShowMessage(false);
    const EnabledStates locked = SolutionsLocked(v.Enabled());
    EnableKeepingFocus(v, locked, locked.Command4 ? Control::Command4 : Control::Command1);
}

void StartScene(SceneState& s, MainView& v, std::int16_t canvasWidth, std::int16_t canvasHeight)
{
    s.MetresPerUnit = 0.01f;
    s.CanvasWidth = canvasWidth;
    s.CanvasHeight = canvasHeight;
    v.Enable(AtStartUp());
    TellStatus(v, Moment::StartUp);
    Canvas& picture = v.Picture();
    picture.SetUserScale(0, s.CanvasHeight, s.CanvasWidth, 0);
    DrawBackground(picture, s);
    ResetArrow(s);
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    RedrawScene(s, v);
}

void Command1Click(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    s.TimeStep = 0.15f;
    ResetScene(s, v);
}

void ResetScene(SceneState& s, MainView& v)
{
    EnableKeepingFocus(v, AfterReset(v.Enabled()), Control::Command4);
    v.ShowMessage(false);
    s.TrailX.fill(0);
    s.TrailY.fill(0);
    SetTrailAside(s.Measure);
    v.GraphsChanged();
    HideLabel7(v);
    s.Shot = false;
    s.GeometryOn = false;
    s.Dragging = false;
    ResetArrow(s);
    RedrawScene(s, v);
    v.SetReadout(Readout::Label4, TargetReadout(s, s.TargetX, s.TargetY, 2));
    v.SetReadout(Readout::Label2, HeadReadout(s));
    UpdateAimPoint(s);
    TellStatus(v, Moment::Reset);
}

void Command4Click(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    s.Shot = false;
    HideLabel7(v);
    SetTrailAside(s.Measure);
    v.GraphsChanged();
    ResetArrow(s);
    ComputeAim(s, v.AngleText(), v.SpeedText());
    RedrawScene(s, v);
    if (s.GeometryOn)
        ShowGeometry(v.Picture(), s, v);
    v.Enable(AfterAdjust(v.Enabled(), s.GeometryOn));
    v.Focus(Control::Command2);
    TellStatus(v, Moment::Adjust, &s);
}

void Command2Click(SceneState& s, MainView& v)
{
    // Asked for during a flight, the typed shot starts afresh.
    EndFlight(s, v);
    // SHOOT withdraws itself: the focus goes on to RESET, what comes next, never to QUIT.
    EnableKeepingFocus(v, AtShoot(v.Enabled()), Control::Command1);
    v.ShowMessage(false);
    ResetArrow(s);
    v.Actions().Start(Shot(s, v), static_cast<int>(LongAction::Flight));
}

void Command3Click(MainView& v)
{
    v.EndProgram();
}

void Text1Change(MainView& v)
{
    EnableKeepingFocus(v, AfterEdit(v.Enabled()), Control::Command4);
    // Without ADJUST, SHOOT was off before the edit too: the sentence shown still holds.
    if (v.Enabled().Command4)
        TellStatus(v, Moment::Edit);
}

void Text1Enter(SceneState& s, MainView& v)
{
    if (v.Enabled().Command4)
        Command4Click(s, v);
}

void GeometryClick(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    s.GeometryOn = true;
    ShowGeometry(v.Picture(), s, v);
    v.Enable(AfterGeometry(v.Enabled()));
    TellStatus(v, Moment::Geometry, &s);
}

void MotionClick(SceneState& s, MainView& v)
{
    // Asked for again while it runs, the demonstration starts over from the aim: the running
    // one ends, and with it a flight started during it.
    ActionStack& actions = v.Actions();
    const bool again = Running(actions, LongAction::Demonstration);
    EndFlight(s, v);
    if (again)
        actions.End(static_cast<int>(LongAction::Demonstration));
    else
        // Told before the first message, so that the message is not read after a sentence
        // that no longer holds.
        TellStatus(v, Moment::Demonstration);
    actions.Start(Demonstration(s, v), static_cast<int>(LongAction::Demonstration));
}

void BestAngleClick(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    ShowBestAngle(s, v);
}

void AngleClick(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    ShowPossibleAngles(s, v);
}

void VelocityDiagramClick(SceneState& s, MainView& v)
{
    EndFlight(s, v);
    ShowVelocityDiagram(v.Picture(), s, v);
    v.Enable(AfterVelocityDiagram(v.Enabled()));
    TellStatus(v, Moment::VelocityDiagram, &s);
}
