// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/TargetDrag.h"
#include "scene/Readouts.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <QTest>

#include <algorithm>
#include <string>

namespace {

// The commands on a fresh scene, drawing on a recording canvas.
struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window() { StartScene(s, view, 9615, 8175); }

    std::string Readout(Readout label) { return view.Of(label).caption; }
};

int DashedSinceLastClear(const RecordingCanvas& canvas)
{
    int dashed = 0;
    for (const DrawCall& call : canvas.calls) {
        if (call.What == DrawCall::Op::Clear)
            dashed = 0;
        else if (call.Settings.DashStyle == Dash::Dashed)
            ++dashed;
    }
    return dashed;
}

} // namespace

// The commands as plain procedures: what they write, show, focus and draw through the view.
class TestCommandProcedures : public QObject {
    Q_OBJECT
private slots:
    void startSceneDrawsTheFirstPicture();
    void resetWritesReadOutsAndClears();
    void adjustAimsAndFocusesShoot();
    void flightHandsEveryStepToTheView();
    void demonstrationEndsWithFocusOnAdjust_data();
    void demonstrationEndsWithFocusOnAdjust();
    void quitEndsTheProgram();
    void dragReadOuts();
    void pressOffTheTargetShowsThePointer_data();
    void pressOffTheTargetShowsThePointer();
    void lostButtonEndsTheDrag();
    void draggedTargetHeldOnCanvas_data();
    void draggedTargetHeldOnCanvas();
    void arrowKeysStopAtTheCanvasEdge();
};

void TestCommandProcedures::startSceneDrawsTheFirstPicture()
{
    Window w;
    QCOMPARE(w.s.TargetX, 6000.0f);
    QCOMPARE(w.s.TargetY, 2200.0f);
    QCOMPARE(w.s.MetresPerUnit, 0.01f);
    QVERIFY(w.canvas.calls.front().What == DrawCall::Op::Scale);
    QCOMPARE(Arguments(w.canvas.calls.front()), (std::vector<float> { 0, 8175, 9615, 0 }));
    // The background alone, then the whole scene.
    QCOMPARE(w.canvas.Only(DrawCall::Op::Clear).size(), std::size_t(2));
    QVERIFY(w.view.enabled == AtStartUp());
}

void TestCommandProcedures::resetWritesReadOutsAndClears()
{
    Window w;
    w.s.TargetX = 4321;
    w.s.TargetY = 60;
    w.s.GeometryOn = true;
    w.s.Shot = true;
    w.s.TrailX[7] = 99;
    w.view.ShowMessage(true);
    w.view.ShowLabel7(3, true);
    Command1Click(w.s, w.view);

    QCOMPARE(w.s.TimeStep, 0.15f);
    QCOMPARE(w.Readout(Readout::Label4), std::string("43.21  0.60"));
    QCOMPARE(w.Readout(Readout::Label2), std::string("11.05  11.25"));
    QVERIFY(!w.s.GeometryOn && !w.s.Shot);
    QCOMPARE(w.s.TrailX[7], 0.0f);
    QVERIFY(!w.view.messageVisible);
    QVERIFY(std::none_of(
        w.view.label7Visible.begin(), w.view.label7Visible.end(), [](bool v) { return v; }));
    QCOMPARE(w.s.AimX, 4321.0f);
}

void TestCommandProcedures::adjustAimsAndFocusesShoot()
{
    Window w;
    Command1Click(w.s, w.view);
    w.view.angleText = "30";
    Command4Click(w.s, w.view);

    QVERIFY(w.view.enabled.Command2);
    QCOMPARE(w.view.events.back(), std::string("Focus Command2"));
    QVERIFY(std::abs(w.s.AngleRad - 30 * 3.14159 / 180) < 1e-12);
    // The construction (dashed lines) follows the scene only once Geometry was chosen.
    QCOMPARE(DashedSinceLastClear(w.canvas), 0);
    GeometryClick(w.s, w.view);
    Command4Click(w.s, w.view);
    QCOMPARE(DashedSinceLastClear(w.canvas), 4);
    QVERIFY(w.view.enabled.Motion && w.view.enabled.BestAngle && w.view.enabled.Angle);
}

void TestCommandProcedures::flightHandsEveryStepToTheView()
{
    Window w;
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    std::vector<float> headsSeen;
    // The arrow-head read-out names the place of every step drawn so far.
    int readoutBehind = 0;
    w.view.onFlightStep = [&w, &headsSeen, &readoutBehind] {
        headsSeen.push_back(w.s.HeadX);
        const std::string expected
            = headsSeen.size() == 1 ? "11.05  11.25" : FlyingHeadReadout(w.s);
        if (w.Readout(Readout::Label2) != expected)
            ++readoutBehind;
    };
    Command2Click(w.s, w.view);
    QCOMPARE(readoutBehind, 0);
    QCOMPARE(w.Readout(Readout::Label2), FlyingHeadReadout(w.s));
    QVERIFY(w.Readout(Readout::Label2).starts_with("61.11  -"));

    // Once before every step: the first at the home position, the last after the step before
    // the arrow landed.
    QCOMPARE(w.view.flightSteps, int(w.s.StepCount));
    QCOMPARE(headsSeen.front(), 1105.0f);
    QVERIFY(headsSeen.back() < w.s.HeadX);
    QVERIFY(w.s.Shot && !w.s.Hit);
    QVERIFY(!w.view.enabled.Command2 && !w.view.enabled.Command4);
}

void TestCommandProcedures::demonstrationEndsWithFocusOnAdjust_data()
{
    QTest::addColumn<bool>("shootMeanwhile");
    QTest::addColumn<bool>("focused");
    QTest::newRow("nothing given meanwhile") << false << true;
    QTest::newRow("a shot meanwhile withdraws ADJUST") << true << false;
}

void TestCommandProcedures::demonstrationEndsWithFocusOnAdjust()
{
    QFETCH(bool, shootMeanwhile);
    QFETCH(bool, focused);
    Window w;
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    GeometryClick(w.s, w.view);
    w.view.focused.clear();
    int waits = 0;
    w.view.onWait = [&](std::int16_t) {
        if (shootMeanwhile && waits++ == 10)
            Command2Click(w.s, w.view);
    };
    MotionClick(w.s, w.view);

    const bool adjustFocused
        = std::find(w.view.focused.begin(), w.view.focused.end(), Control::Command4)
        != w.view.focused.end();
    QCOMPARE(adjustFocused, focused);
    QVERIFY(!w.view.busy);
}

void TestCommandProcedures::quitEndsTheProgram()
{
    Window w;
    Command3Click(w.view);
    QVERIFY(w.view.ended);
}

void TestCommandProcedures::dragReadOuts()
{
    Window w;
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    Picture1MouseDown(w.s, w.view, 6000, 2200);
    QVERIFY(w.s.Dragging);
    QVERIFY(w.view.Of(Readout::Label8).visible);
    QCOMPARE(w.Readout(Readout::Label8), std::string("60.0  22.0"));
    QCOMPARE(w.view.Of(Readout::Label8).place.left, 6000 + 1335 / 3.0f);

    Picture1MouseMove(w.s, w.view, 5000.4f, 1999.6f);
    QCOMPARE(w.Readout(Readout::Label4), std::string("50.0  20.0"));
    QCOMPARE(w.Readout(Readout::Label8), std::string("50.0  20.0"));
    QCOMPARE(w.s.TargetX, 5000.4f);

    Picture1MouseUp(w.s, w.view, 5000.4f, 1999.6f);
    QVERIFY(!w.s.Dragging);
    QVERIFY(!w.view.Of(Readout::Label8).visible);
    QCOMPARE(w.Readout(Readout::Label4), std::string("50.00  20.00"));
    // The aim no longer fits the target.
    QVERIFY(w.view.enabled == AfterDrop(AfterAdjust(AfterReset(AtStartUp()), false)));
}

void TestCommandProcedures::pressOffTheTargetShowsThePointer_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("pointer");
    // Label10 (1335 x 210 units) stands just above the pointer; near the top edge below it,
    // near the right edge left of it.
    QTest::addColumn<QPointF>("label");
    QTest::newRow("just inside the pick radius") << 6149.9f << 2200.0f << true << "" << QPointF();
    QTest::newRow("exactly at the pick radius")
        << 6150.0f << 2200.0f << false << "( 61.5 ; 22.0 )" << QPointF(6150, 2410);
    QTest::newRow("far off") << 1234.0f << 567.0f << false << "( 12.3 ; 5.7 )"
                             << QPointF(1234, 777);
    QTest::newRow("near the upper right corner")
        << 9000.0f << 8100.0f << false << "( 90.0 ; 81.0 )" << QPointF(7665, 8100);
}

void TestCommandProcedures::pressOffTheTargetShowsThePointer()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, picked);
    QFETCH(QString, pointer);
    QFETCH(QPointF, label);
    Window w;
    Picture1MouseDown(w.s, w.view, x, y);
    QCOMPARE(w.s.Dragging, picked);
    QCOMPARE(w.view.Of(Readout::Label10).visible, !picked);
    if (!picked) {
        QCOMPARE(QString::fromStdString(w.Readout(Readout::Label10)), pointer);
        QCOMPARE(w.view.Of(Readout::Label10).place.left, static_cast<float>(label.x()));
        QCOMPARE(w.view.Of(Readout::Label10).place.top, static_cast<float>(label.y()));
    }
    Picture1MouseUp(w.s, w.view, x, y);
    QVERIFY(!w.view.Of(Readout::Label10).visible);
    QVERIFY(!w.s.Dragging);
}

void TestCommandProcedures::lostButtonEndsTheDrag()
{
    Window w;
    Picture1MouseDown(w.s, w.view, 6000, 2200);
    Picture1MouseMove(w.s, w.view, 4000, 3000);
    Picture1ButtonLost(w.s, w.view);
    QVERIFY(!w.s.Dragging);
    QCOMPARE(w.s.TargetX, 4000.0f);
    QCOMPARE(w.s.TargetY, 3000.0f);
    QCOMPARE(w.Readout(Readout::Label4), std::string("40.00  30.00"));
    QVERIFY(!w.view.Of(Readout::Label8).visible);

    // Off the target, only the pointer's read-out goes.
    Picture1MouseDown(w.s, w.view, 100, 100);
    QVERIFY(w.view.Of(Readout::Label10).visible);
    Picture1ButtonLost(w.s, w.view);
    QVERIFY(!w.view.Of(Readout::Label10).visible);
    QCOMPARE(w.s.TargetX, 4000.0f);
}

void TestCommandProcedures::draggedTargetHeldOnCanvas_data()
{
    // The canvas is 9615 x 8175 units; the pointer goes past each edge and each corner. Label8
    // (1335 x 210 units) stands a third of its width right of the target, its top at the
    // target's height; near the right edge it stands as far left of the target, near the
    // ground its bottom is at the target's height.
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("held");
    QTest::addColumn<QString>("whileMoving"); // Label4 and Label8 during the drag
    QTest::addColumn<QString>("dropped"); // Label4 after the drop
    QTest::addColumn<QPointF>("label"); // Label8's upper-left corner
    const float right = 445, left = -1780; // from the target
    QTest::newRow("past the left edge") << QPointF(-500, 4000) << QPointF(0, 4000) << "0.0  40.0"
                                        << "0.00  40.00" << QPointF(right, 4000);
    QTest::newRow("past the right edge")
        << QPointF(12000, 4000) << QPointF(9615, 4000) << "96.2  40.0"
        << "96.15  40.00" << QPointF(9615 + left, 4000);
    QTest::newRow("below the ground line") << QPointF(5000, -300) << QPointF(5000, 0) << "50.0  0.0"
                                           << "50.00  0.00" << QPointF(5000 + right, 210);
    QTest::newRow("above the top edge")
        << QPointF(5000, 9000) << QPointF(5000, 8175) << "50.0  81.8"
        << "50.00  81.75" << QPointF(5000 + right, 8175);
    QTest::newRow("past the lower left corner") << QPointF(-1, -1) << QPointF(0, 0) << "0.0  0.0"
                                                << "0.00  0.00" << QPointF(right, 210);
    QTest::newRow("past the upper left corner")
        << QPointF(-800, 9999) << QPointF(0, 8175) << "0.0  81.8"
        << "0.00  81.75" << QPointF(right, 8175);
    QTest::newRow("past the lower right corner")
        << QPointF(10000, -5) << QPointF(9615, 0) << "96.2  0.0"
        << "96.15  0.00" << QPointF(9615 + left, 210);
    QTest::newRow("past the upper right corner")
        << QPointF(20000, 20000) << QPointF(9615, 8175) << "96.2  81.8"
        << "96.15  81.75" << QPointF(9615 + left, 8175);
    QTest::newRow("on the upper right corner itself")
        << QPointF(9615, 8175) << QPointF(9615, 8175) << "96.2  81.8"
        << "96.15  81.75" << QPointF(9615 + left, 8175);
    QTest::newRow("inside") << QPointF(5000, 2000) << QPointF(5000, 2000) << "50.0  20.0"
                            << "50.00  20.00" << QPointF(5000 + right, 2000);
}

void TestCommandProcedures::draggedTargetHeldOnCanvas()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, held);
    QFETCH(QString, whileMoving);
    QFETCH(QString, dropped);
    QFETCH(QPointF, label);
    const auto px = static_cast<float>(pointer.x()), py = static_cast<float>(pointer.y());
    const auto hx = static_cast<float>(held.x()), hy = static_cast<float>(held.y());
    Window w;
    Picture1MouseDown(w.s, w.view, 6000, 2200);

    Picture1MouseMove(w.s, w.view, px, py);
    QCOMPARE(w.s.TargetX, hx);
    QCOMPARE(w.s.TargetY, hy);
    QCOMPARE(QString::fromStdString(w.Readout(Readout::Label4)), whileMoving);
    QCOMPARE(QString::fromStdString(w.Readout(Readout::Label8)), whileMoving);
    QCOMPARE(w.view.Of(Readout::Label8).place.left, static_cast<float>(label.x()));
    QCOMPARE(w.view.Of(Readout::Label8).place.top, static_cast<float>(label.y()));
    // The redraw shows the target where it is held.
    const std::vector<DrawCall> discs = w.canvas.Only(DrawCall::Op::Ellipse);
    QVERIFY(std::any_of(discs.begin(), discs.end(), [&](const DrawCall& c) {
        return c.Args[0] == hx && c.Args[1] == hy && c.Args[2] == TargetRadius;
    }));

    Picture1MouseUp(w.s, w.view, px, py);
    QCOMPARE(w.s.TargetX, hx);
    QCOMPARE(w.s.TargetY, hy);
    QCOMPARE(QString::fromStdString(w.Readout(Readout::Label4)), dropped);

    // Dropped there, it can be picked up again.
    Picture1MouseDown(w.s, w.view, hx, hy);
    QVERIFY(w.s.Dragging);
}

// Moved by the keys, the target is dragged and dropped step by step, and held as a drag is.
void TestCommandProcedures::arrowKeysStopAtTheCanvasEdge()
{
    Window w;
    for (int i = 0; i < 200; ++i) // 100 m to the left and down, from 60 m, 22 m
        Picture1KeyMove(w.s, w.view, -50, -50);
    QCOMPARE(w.s.TargetX, 0.0f);
    QCOMPARE(w.s.TargetY, 0.0f);
    QCOMPARE(w.Readout(Readout::Label4), std::string("0.00  0.00"));
    Picture1KeyMove(w.s, w.view, 50, 50); // one step back comes at once
    QCOMPARE(w.s.TargetX, 50.0f);
    QCOMPARE(w.s.TargetY, 50.0f);
}

QTEST_GUILESS_MAIN(TestCommandProcedures)
#include "tst_commandprocedures.moc"
