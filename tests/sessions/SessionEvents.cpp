// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "SessionDriver.h"

#include "ui/InputField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <array>
#include <cmath>
#include <numbers>

// The events a pupil can give, each with what it must do to the model of the commands.

void SessionDriver::Command(QPushButton* button, bool byKey)
{
    const Form1Controls& ui = f_.Ui;
    const bool shoot = button == ui.Command2;
    const char* name = button == ui.Command1 ? "RESET" : button == ui.Command4 ? "ADJUST" : "SHOOT";
    Note(std::string(byKey ? "space on " : "click ") + name);
    if (shoot) {
        ++figures_.Shots;
        // The handler withdraws the commands and sends the arrow home before its flight
        // waits for its first step; that step redraws it.
        model_.ShootBegins();
        arrowOffCanvas_ = true;
    }
    if (byKey)
        QTest::keyClick(button, Qt::Key_Space);
    else
        QTest::mouseClick(button, Qt::LeftButton);
    // RESET and ADJUST end a running flight before they act.
    FlightEnded();
    if (shoot) {
        flying_ = Running(f_.Actions(), LongAction::Flight);
    } else if (button == ui.Command1) {
        model_.Reset();
        dragging_ = false;
        arrowOffCanvas_ = false;
    } else {
        model_.AdjustDone();
        arrowOffCanvas_ = false;
    }
}

// The widget that a space bar would act on: an enabled command or an input field with the
// focus. QUIT would end the test run; the session never presses it.
QWidget* SessionDriver::SpaceTarget() const
{
    const Form1Controls& ui = f_.Ui;
    const std::array<QWidget*, 5> takers { ui.Command1, ui.Command4, ui.Command2, ui.Text1[0],
        ui.Text1[1] };
    QWidget* focus = f_.focusWidget();
    for (QWidget* taker : takers) {
        if (focus == taker && taker->isEnabled())
            return taker;
    }
    return nullptr;
}

void SessionDriver::Space()
{
    QWidget* target = SpaceTarget();
    if (auto* button = qobject_cast<QPushButton*>(target))
        return Command(button, true);
    auto* input = static_cast<InputField*>(target);
    Note("space in " + input->objectName().toStdString());
    Stroke(
        input, [input] { QTest::keyClick(input, Qt::Key_Space); }, true);
}

void SessionDriver::ChooseItem(Kind kind)
{
    const Form1Controls& ui = f_.Ui;
    QAction* item = kind == Kind::Geometry ? ui.Geometry
        : kind == Kind::Motion             ? ui.Motion
        : kind == Kind::BestAngle          ? ui.BestAngle
        : kind == Kind::Angle              ? ui.Angle
        : kind == Kind::Diagram            ? ui.VelocityDiagram
                                           : ui.Problem;
    Note("choose " + item->objectName().toStdString());
    if (kind == Kind::Motion)
        ++figures_.Demonstrations;
    item->trigger();
    // A worked solution ends a running flight before it acts.
    FlightEnded();
    if (kind == Kind::Geometry)
        model_.GeometryChosen();
    // The diagram re-aims the arrow in the state, not on the canvas.
    if (kind == Kind::Diagram)
        arrowOffCanvas_ = true;
}

// One key on an input field. A key that changes the text disables SHOOT. One that inserts or
// deletes and leaves the same text (a digit typed over itself) may count as a change or not.
void SessionDriver::Stroke(InputField* input, const std::function<void()>& key, bool edits)
{
    const QString before = input->text();
    key();
    if (input->text() != before || (edits && !f_.Ui.Command2->isEnabled()))
        model_.Edited();
}

void SessionDriver::Type(Kind kind)
{
    const int field = random_.Below(2);
    InputField* input = f_.Ui.Text1[field];
    const std::string name = input->objectName().toStdString();
    auto backspace = [input] { QTest::keyClick(input, Qt::Key_Backspace); };
    if (kind == Kind::EraseKeys) {
        const int count = 1 + random_.Below(3);
        Note("erase " + std::to_string(count) + " in " + name);
        for (int i = 0; i < count; ++i)
            Stroke(input, backspace, true);
        return;
    }
    const bool replace = kind == Kind::TypeText;
    const QString text = replace ? random_.Text(field) : random_.Keys(1 + random_.Below(3));
    Note(std::string(replace ? "type \"" : "append \"") + text.toStdString() + "\" in " + name);
    if (replace) {
        Stroke(
            input, [input] { QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier); }, false);
        if (text.isEmpty())
            Stroke(input, backspace, true);
    } else {
        Stroke(
            input, [input] { QTest::keyClick(input, Qt::Key_End); }, false);
    }
    for (const QChar c : text) {
        const char key = c.toLatin1();
        Stroke(
            input, [input, key] { QTest::keyClick(input, key); }, true);
    }
    QString expected = text;
    expected.replace(u',', u'.');
    if (replace && input->text() != expected) {
        Fail(name + " holds \"" + input->text().toStdString() + "\" after typing \""
            + text.toStdString() + "\"");
    }
}

void SessionDriver::Press(Kind kind)
{
    const SceneState& s = f_.S;
    const float width = s.CanvasWidth, height = s.CanvasHeight;
    float x = random_.Between(0, width), y = random_.Between(0, height);
    std::string where = "off the target";
    if (kind != Kind::PressOff) {
        const float turn = random_.Between(0, 2 * std::numbers::pi_v<float>);
        const float r = kind == Kind::PressTarget ? random_.Between(0, SurelyOn - 10)
                                                  : PickRadius + random_.Between(-1.5f, 1.5f);
        const float ax = s.TargetX + r * std::cos(turn), ay = s.TargetY + r * std::sin(turn);
        // The pointer presses on the canvas only: a target dragged off it is out of reach.
        if (ax >= 0 && ax <= width && ay >= 0 && ay <= height) {
            x = ax;
            y = ay;
            where = kind == Kind::PressTarget ? "on the target" : "at the pick-up border";
        }
    }
    const double r = std::hypot(double(x) - s.TargetX, double(y) - s.TargetY);
    Note("press " + where + " at " + ScenePoint(x, y) + ", " + std::to_string(r)
        + " from the target");
    d_.Press(x, y);
    held_ = true;
    pointerX_ = x;
    pointerY_ = y;
    if (r < SurelyOn)
        dragging_ = true;
    else if (r > SurelyOff)
        dragging_ = false;
    else
        dragging_ = f_.S.Dragging;
}

void SessionDriver::Move(Kind kind)
{
    const SceneState& s = f_.S;
    const float width = s.CanvasWidth, height = s.CanvasHeight;
    float x = 0, y = 0;
    std::string what = "move to ";
    if (kind == Kind::MoveToHead && std::isfinite(s.HeadX) && std::isfinite(s.HeadY)) {
        // Holding the target in the arrow's way makes it hit at one of the next steps.
        x = s.HeadX + random_.Between(-60, 60);
        y = s.HeadY + random_.Between(-60, 60);
        what = "move to the arrow's head, ";
    } else if (held_ && random_.Chance(0.2)) {
        // With the button down the pointer may leave the canvas and the window far behind.
        x = random_.Between(-width, 2 * width);
        y = random_.Between(-height, 2 * height);
        what = "move far to ";
    } else {
        const float margin = held_ ? 1000 : 0;
        x = random_.Between(-margin, width + margin);
        y = random_.Between(-margin, height + margin);
    }
    Note(what + ScenePoint(x, y) + (held_ ? ", held" : ""));
    if (held_)
        d_.MoveHeld(x, y);
    else
        d_.MoveFree(x, y);
    // The target follows the pointer, redrawn with the scene.
    if (dragging_)
        arrowOffCanvas_ = false;
    pointerX_ = x;
    pointerY_ = y;
}

void SessionDriver::Release()
{
    float x = pointerX_, y = pointerY_;
    if (random_.Chance(0.3)) {
        x += random_.Between(-300, 300);
        y += random_.Between(-300, 300);
    }
    Note("release at " + ScenePoint(x, y));
    d_.Release(x, y);
    // A drop ends a running flight before it acts.
    FlightEnded();
    held_ = false;
    if (dragging_) {
        model_.Dropped();
        ++figures_.Drops;
        arrowOffCanvas_ = false;
    }
    dragging_ = false;
}

void SessionDriver::AnswerBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    Note("answer the message box");
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        Fail("a modal window that is no message box: " + modal->objectName().toStdString());
        modal->close();
        return;
    }
    ++figures_.Boxes;
    if (ShowsNoNumber(box->text()) || ShowsNoNumber(box->informativeText()))
        Fail("the message box shows \"" + box->text().toStdString() + "\"");
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (!ok) {
        Fail("the message box has no OK button");
        box->reject();
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}
