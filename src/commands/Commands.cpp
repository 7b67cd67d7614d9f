// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Commands.h"

#include "commands/FlightLoop.h"
#include "commands/Redraw.h"
#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "scene/Readouts.h"
#include "solutions/Solutions.h"

void LockSolutions(MainView& v)
{
    v.ShowMessage(false);
    v.Enable(SolutionsLocked(v.Enabled()));
}

void StartScene(SceneState& s, MainView& v, std::int16_t canvasWidth, std::int16_t canvasHeight)
{
    s.MetresPerUnit = 0.01f;
    s.CanvasWidth = canvasWidth;
    s.CanvasHeight = canvasHeight;
    v.Enable(AtStartUp());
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
    s.TimeStep = 0.15f;
    ResetScene(s, v);
}

void ResetScene(SceneState& s, MainView& v)
{
    v.Enable(AfterReset(v.Enabled()));
    v.ShowMessage(false);
    s.TrailX.fill(0);
    s.TrailY.fill(0);
    HideLabel7(v);
    s.Shot = false;
    s.GeometryOn = false;
    s.Dragging = false;
    ResetArrow(s);
    RedrawScene(s, v);
    v.SetReadout(Readout::Label4, TargetReadout(s, s.TargetX, s.TargetY, 2));
    v.SetReadout(Readout::Label2, HeadReadout(s));
    UpdateAimPoint(s);
}

void Command4Click(SceneState& s, MainView& v)
{
    s.Shot = false;
    HideLabel7(v);
    ResetArrow(s);
    ComputeAim(s, v.AngleText(), v.SpeedText());
    RedrawScene(s, v);
    if (s.GeometryOn)
        ShowGeometry(v.Picture(), s, v);
    v.Enable(AfterAdjust(v.Enabled(), s.GeometryOn));
    v.Focus(Control::Command2);
}

void Command2Click(SceneState& s, MainView& v)
{
    v.Enable(AtShoot(v.Enabled()));
    v.ShowMessage(false);
    ResetArrow(s);
    Fly(s, v);
    v.Enable(AfterFlight(v.Enabled()));
}

void Command3Click(MainView& v)
{
    v.EndProgram();
}

void Text1Change(MainView& v)
{
    v.Enable(AfterEdit(v.Enabled()));
}

void GeometryClick(SceneState& s, MainView& v)
{
    s.GeometryOn = true;
    ShowGeometry(v.Picture(), s, v);
    v.Enable(AfterGeometry(v.Enabled()));
}

void MotionClick(SceneState& s, MainView& v)
{
    // Asked for again while it runs, the demonstration starts over.
    LongActions& running = v.Running();
    if (!running.Begin(LongAction::Demonstration))
        return;
    while (!DemonstrateLaunchSpeed(v.Picture(), s, v) && running.TakeRestart()) { }
    running.End();
    v.Enable(AfterDemonstration(v.Enabled()));
    // A command given during the demonstration may have withdrawn ADJUST; the focus then
    // stays where it is.
    if (v.Enabled().Command4)
        v.Focus(Control::Command4);
}

void BestAngleClick(const SceneState& s, MainView& v)
{
    ShowBestAngle(s, v);
}

void AngleClick(const SceneState& s, MainView& v)
{
    ShowPossibleAngles(s, v);
}

void VelocityDiagramClick(SceneState& s, MainView& v)
{
    ShowVelocityDiagram(v.Picture(), s, v);
    v.Enable(AfterVelocityDiagram(v.Enabled()));
}
