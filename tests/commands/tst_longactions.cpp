// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <QTest>

#include <cmath>

namespace {

// The commands on a fresh scene after RESET and ADJUST, drawing on a recording canvas.
struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window(const char* angle = "45", const char* speed = "20")
    {
        StartScene(s, view, 9615, 8175);
        view.angleText = angle;
        view.speedText = speed;
        Command1Click(s, view);
        Command4Click(s, view);
    }

    // RESET, ADJUST and SHOOT in quick succession, as a restless pupil clicks them.
    void ShootAgain()
    {
        Command1Click(s, view);
        Command4Click(s, view);
        Command2Click(s, view);
    }

    std::size_t Dots() const { return canvas.Only(DrawCall::Op::Point).size(); }
};

} // namespace

// Long actions asked for while one of their kind runs: the running one starts over, so
// however fast commands come the nesting stays shallow.
class TestLongActions : public QObject {
    Q_OBJECT
private slots:
    void beginAndRestart();
    void floodOfShotsDuringFlights();
    void shotDuringTheCelebrationStartsTheFlightOver();
    void demonstrationAskedForAgainStartsOver();
    void demonstrationStartedOverEndsAFlightNestedInIt();
};

void TestLongActions::beginAndRestart()
{
    LongActions running;
    QVERIFY(running.Begin(LongAction::Flight));
    QVERIFY(running.Begin(LongAction::Demonstration));
    QCOMPARE(running.Depth(), std::size_t(2));
    QVERIFY(!running.MustStop());
    // A second flight: the running one is asked to start over, everything above it must end.
    QVERIFY(!running.Begin(LongAction::Flight));
    QVERIFY(running.MustStop());
    QVERIFY(!running.Begin(LongAction::Celebration)); // nothing new starts meanwhile
    QVERIFY(!running.TakeRestart()); // the demonstration was not asked to start over
    running.End();
    QVERIFY(running.TakeRestart()); // the flight was
    QVERIFY(!running.MustStop());
    running.End();
    QCOMPARE(running.Depth(), std::size_t(0));
    QCOMPARE(running.DeepestSoFar(), std::size_t(2));
}

void TestLongActions::floodOfShotsDuringFlights()
{
    Window w;
    constexpr int Shots = 2000;
    int shots = 0;
    w.view.onFlightStep = [&] {
        if (shots < Shots) {
            ++shots;
            w.ShootAgain();
        }
    };
    Command2Click(w.s, w.view);

    QCOMPARE(shots, Shots);
    QCOMPARE(w.view.running.DeepestSoFar(), std::size_t(1));
    QCOMPARE(w.view.running.Depth(), std::size_t(0));
    // The last shot flew whole, as the default shot does: it lands near 61 m.
    QVERIFY(w.s.HeadY < 0);
    QVERIFY(std::abs(w.s.HeadX - 6100) < 100);
    QVERIFY(!w.s.Hit);
    QVERIFY(!w.view.enabled.Command2);
}

void TestLongActions::shotDuringTheCelebrationStartsTheFlightOver()
{
    Window w("51.19", "24.43"); // hits the start-up target
    int waits = 0;
    w.view.onWait = [&](std::int16_t) {
        if (waits++ == 1)
            w.ShootAgain();
    };
    Command2Click(w.s, w.view);

    // The celebration ended at its second wait; the flight started over and hit again, with a
    // whole celebration of six waits.
    QCOMPARE(waits, 2 + 6);
    QVERIFY(w.s.Hit);
    QCOMPARE(w.view.running.DeepestSoFar(), std::size_t(2));
    QCOMPARE(w.canvas.PenWidth, 1);
}

void TestLongActions::demonstrationAskedForAgainStartsOver()
{
    Window w;
    GeometryClick(w.s, w.view);
    int waits = 0;
    w.view.onWait = [&](std::int16_t) {
        if (++waits == 10)
            MotionClick(w.s, w.view);
    };
    MotionClick(w.s, w.view);

    // Ten dots of the first run, then a whole demonstration of 202 dots and 204 waits.
    QCOMPARE(w.Dots(), std::size_t(10 + 202));
    QCOMPARE(waits, 10 + 204);
    QCOMPARE(w.view.running.DeepestSoFar(), std::size_t(1));
    QVERIFY(!w.view.busy);
    QCOMPARE(w.view.focused.back(), Control::Command4);
}

void TestLongActions::demonstrationStartedOverEndsAFlightNestedInIt()
{
    Window w;
    GeometryClick(w.s, w.view);
    int waits = 0;
    int stepsAfterRestart = -1;
    w.view.onWait = [&](std::int16_t) {
        if (++waits == 5)
            Command2Click(w.s, w.view); // a shot during the demonstration's pauses
    };
    w.view.onFlightStep = [&] {
        if (w.view.flightSteps == 3) {
            // The construction again, and the demonstration asked for during the flight.
            Command4Click(w.s, w.view);
            GeometryClick(w.s, w.view);
            MotionClick(w.s, w.view);
            stepsAfterRestart = 0;
        } else if (stepsAfterRestart >= 0) {
            ++stepsAfterRestart;
        }
    };
    MotionClick(w.s, w.view);

    // The flight stopped before its next step; the demonstration started over and ran whole.
    QCOMPARE(stepsAfterRestart, 0);
    QCOMPARE(w.view.flightSteps, 3);
    QCOMPARE(w.view.running.DeepestSoFar(), std::size_t(2));
    QCOMPARE(waits, 5 + 204);
    QCOMPARE(w.view.running.Depth(), std::size_t(0));
}

QTEST_GUILESS_MAIN(TestLongActions)
#include "tst_longactions.moc"
