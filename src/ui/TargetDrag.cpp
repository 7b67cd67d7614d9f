/*
 * Mouse handlers for the canvas, which share SceneState's Dragging flag and target position. Press
 * picks the target up or shows the pointer read-out (Label10). Move either updates that read-out
 * or moves the target, writing its metres to Label4 and Label8 and redrawing. Release drops the
 * target, runs HideLabel7 and LockSolutions, and always hides Label10.
 */
#include "ui/TargetDrag.h"

#include "scene/Number.h"
#include "ui/CanvasWidget.h"
#include "ui/Commands.h"
#include "ui/Form1.h"
#include "ui/Toolkit.h"

#include <QLabel>

#include <cmath>
#include <string>

namespace {

// A scene value in metres, "0.0" or "0.00".
std::string Metres(const SceneState& s, float value, int decimals)
{
    // Scene units become metres through MetresPerUnit: a value of 12 with MetresPerUnit 0.5 is 6
    // metres.
    return FormatFixed(value * s.MetresPerUnit, decimals);
}

std::string Pair(const SceneState& s, float x, float y, int decimals)
{
    return Metres(s, x, decimals) + "  " + Metres(s, y, decimals);
}

// Label8 stands beside the target.
void PlaceTargetLabel(Form1& f)
{
    CanvasWidget* picture = f.Ui.Picture1;
    // The label starts a third of its own width right of the target.
    picture->PlaceLabel(
        f.Ui.Label8, f.S.TargetX + picture->LabelWidth(f.Ui.Label8) / 3, f.S.TargetY);
}

// Label10 sits just above the pointer.
void PlacePointerLabel(Form1& f, float x, float y)
{
    CanvasWidget* picture = f.Ui.Picture1;
    picture->PlaceLabel(f.Ui.Label10, x, y + picture->LabelHeight(f.Ui.Label10));
}

void WritePointer(Form1& f, float x, float y)
{
    SetCaption(f.Ui.Label10, "( " + Metres(f.S, x, 1) + " ; " + Metres(f.S, y, 1) + " )");
}

} // namespace

void Picture1MouseDown(Form1& f, float x, float y)
{
    SceneState& s = f.S;
    const double dx = static_cast<double>(x) - s.TargetX;
    const double dy = static_cast<double>(y) - s.TargetY;
    // The distance test is strict, so a press exactly at PickRadius misses the target.
    if (std::sqrt(dx * dx + dy * dy) < PickRadius) {
        s.Dragging = true;
        SetCaption(f.Ui.Label8, Pair(s, s.TargetX, s.TargetY, 1));
        f.Ui.Label8->show();
        PlaceTargetLabel(f);
        return;
    }
    PlacePointerLabel(f, x, y);
    f.Ui.Label10->show();
    WritePointer(f, x, y);
}

void Picture1MouseMove(Form1& f, float x, float y)
{
    SceneState& s = f.S;
    if (!s.Dragging) {
        PlacePointerLabel(f, x, y);
        WritePointer(f, x, y);
        return;
    }
    // The target jumps to the pointer itself, with no offset kept from where it was grabbed.
    s.TargetX = x;
    s.TargetY = y;
    const std::string text = Pair(s, x, y, 1);
    SetCaption(f.Ui.Label4, text);
    SetCaption(f.Ui.Label8, text);
    PlaceTargetLabel(f);
    RedrawScene(f);
}

void Picture1MouseUp(Form1& f, float x, float y)
{
    SceneState& s = f.S;
    if (s.Dragging) {
        // These two calls run only when a dragged target is dropped, and they come before Dragging
        // is cleared.
        HideLabel7(f);
        LockSolutions(f);
        s.Dragging = false;
        f.Ui.Label8->hide();
        s.TargetX = x;
        s.TargetY = y;
        // On the drop Label4 gets two decimals, against one during the drag.
        SetCaption(f.Ui.Label4, Pair(s, x, y, 2));
        RedrawScene(f);
    } else {
        WritePointer(f, x, y);
    }
    f.Ui.Label10->hide();
}
