/*
 * Handlers for the form's buttons and text boxes; each changes the scene state f.S and the
 * controls in f.Ui, then redraws the canvas from that state. ResetScene clears the trail and arrow
 * and enables aiming, Command4Click aims from the typed angle and speed and enables Command2, and
 * Command2Click launches the flight through Fly. LockSolutions disables Command2, and so does
 * every text change, so a shot always needs a fresh aim after an edit.
 */
#include "ui/Commands.h"

#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "scene/Number.h"
#include "solutions/Solutions.h"
#include "ui/FlightLoop.h"
#include "ui/Form1.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string TwoFixed(float x, float y)
{
    // The target's coordinates, two decimals each and two spaces apart.
    return FormatFixed(x, 2) + "  " + FormatFixed(y, 2);
}

} // namespace

void RedrawScene(Form1& f)
{
    DrawScene(f.Picture(), f.S, f.S.TailX, f.S.TailY, f.S.HeadX, f.S.HeadY);
}

void HideLabel7(Form1& f)
{
    for (QLabel* label : f.Ui.Label7)
        label->hide();
}

void LockSolutions(Form1& f)
{
    f.Ui.Label9->hide();
    f.Ui.Command2->setEnabled(false);
    f.Ui.Motion->setEnabled(false);
    f.Ui.Angle->setEnabled(false);
    f.Ui.BestAngle->setEnabled(false);
    f.Ui.Geometry->setEnabled(false);
}

void Command1Click(Form1& f)
{
    // The time step is set before the reset, so the scene restarts with it in force.
    f.S.TimeStep = 0.15f;
    ResetScene(f);
}

void ResetScene(Form1& f)
{
    SceneState& s = f.S;
    f.Ui.Command4->setEnabled(true);
    f.Ui.VelocityDiagram->setEnabled(true);
    LockSolutions(f);
    s.TrailX.fill(0);
    s.TrailY.fill(0);
    HideLabel7(f);
    s.Shot = false;
    s.GeometryOn = false;
    s.Dragging = false;
    ResetArrow(s);
    RedrawScene(f);
    // Positions are shown in metres, scene units times MetresPerUnit. The head uses the general
    // format, unlike the target.
    f.Ui.Label4->setText(
        QString::fromStdString(TwoFixed(s.TargetX * s.MetresPerUnit, s.TargetY * s.MetresPerUnit)));
    f.Ui.Label2->setText(QString::fromStdString(FormatGeneral(s.HeadX * s.MetresPerUnit) + "  "
        + FormatGeneral(s.HeadY * s.MetresPerUnit)));
    UpdateAimPoint(s);
}

void Command4Click(Form1& f)
{
    SceneState& s = f.S;
    s.Shot = false;
    f.Ui.Geometry->setEnabled(true);
    HideLabel7(f);
    ResetArrow(s);
    // The aim is computed from the current text of the angle and speed boxes.
    ComputeAim(s, f.AngleText(), f.SpeedText());
    RedrawScene(f);
    // The geometry is drawn over the fresh scene only while it is switched on.
    if (s.GeometryOn)
        ShowGeometry(f.Picture(), s, f);
    f.Ui.Command2->setEnabled(true);
    // The focus moves to Command2, so the shot is one key press away.
    f.Ui.Command2->setFocus();
}

void Command2Click(Form1& f)
{
    f.Ui.Command4->setEnabled(false);
    f.Ui.VelocityDiagram->setEnabled(false);
    LockSolutions(f);
    ResetArrow(f.S);
    Fly(f);
    f.Ui.Command2->setEnabled(false);
}

void Command3Click()
{
    // Handlers below this one (a flight, a wait, the celebration) are never resumed, and no
    // widget is destroyed on the way out. The program writes no files; only the standard
    // streams need flushing.
    std::fflush(stdout);
    std::fflush(stderr);
    // std::_Exit ends the process at once: no atexit handlers, no destructors of statics, no
    // return to the event loop.
    std::_Exit(0);
}

void Text1Change(Form1& f)
{
    // Any edit invalidates the aim, so the arrow cannot be shot until Command4 aims again.
    f.Ui.Command2->setEnabled(false);
}
