// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

using namespace std::chrono_literals;

namespace {

constexpr const char* CleanShot
    = "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s, "
      "highest point 21.45 m. Press RESET to go on.";
constexpr const char* LaunchSpeed
    = "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s";

// The commands on a fresh scene after RESET and ADJUST (45 degrees, 20 m/s), drawing on a
// recording canvas; the test moves the clock of the long actions itself.
struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window()
    {
        view.autoRun = false;
        StartScene(s, view, 9615, 8175);
        Command1Click(s, view);
        Command4Click(s, view);
    }
    void Run() { view.RunUntil(std::nullopt); }
    std::size_t Dots(Rgb colour) const
    {
        const auto dots = canvas.Only(DrawCall::Op::Point);
        return static_cast<std::size_t>(std::count_if(
            dots.begin(), dots.end(), [colour](const DrawCall& c) { return c.Colour == colour; }));
    }
};

} // namespace

// Long actions run on the window's action stack: one started during another suspends it until
// it ends; a new aim ends a running flight; no command ever runs inside another.
class TestLongActions : public QObject {
    Q_OBJECT
private slots:
    void newAimDuringAFlightGivesTheCleanShot_data();
    void newAimDuringAFlightGivesTheCleanShot();
    void resetAloneEndsTheFlight();
    void geometryAfterANewAimMeasuresFromHome();
    void shotDuringTheDemonstrationSuspendsIt();
    void demonstrationAskedAgainStartsFromTheAim();
    void pausedFlightRunsNoTimer();
    void floodOfShotsGrowsNoStack();
};

void TestLongActions::newAimDuringAFlightGivesTheCleanShot_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("before the first step") << 0;
    QTest::newRow("after one step") << 15;
    QTest::newRow("1.5 s into the flight") << 1500;
    QTest::newRow("just before it lands") << 3500;
    QTest::newRow("after it landed") << 4000;
}

// RESET, ADJUST and SHOOT at any moment of a flight: the new shot is the one typed.
void TestLongActions::newAimDuringAFlightGivesTheCleanShot()
{
    QFETCH(int, ms);
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(std::chrono::milliseconds(ms));
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    Command2Click(w.s, w.view);
    w.Run();
    QCOMPARE(w.view.status, std::string(CleanShot));
    QCOMPARE(w.view.actions.Depth(), std::size_t(0));
}

// RESET alone during a flight: no step after it, no landing reported, the arrow at home.
void TestLongActions::resetAloneEndsTheFlight()
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    const std::int16_t steps = w.s.StepCount;
    QVERIFY(steps > 50);
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    w.Run();
    QCOMPARE(w.s.StepCount, steps);
    QCOMPARE(w.s.HeadX, 1105.0f);
    QVERIFY(w.view.status.find("after") == std::string::npos);
    QVERIFY(w.view.enabled.Command2);
    QVERIFY(!w.view.actions.NextWake());
}

// The construction chosen after a new aim during a flight measures from the arrow at home.
void TestLongActions::geometryAfterANewAimMeasuresFromHome()
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    Command1Click(w.s, w.view);
    Command4Click(w.s, w.view);
    GeometryClick(w.s, w.view);
    QVERIFY2(w.view.status.find("horizontal 48.95 m") != std::string::npos, w.view.status.c_str());
}

// SHOOT during the demonstration: no dot of the demonstration while the flight and its
// celebration run; then the demonstration goes on where it waited and ends as usual.
void TestLongActions::shotDuringTheDemonstrationSuspendsIt()
{
    Window w;
    w.view.autoRun = true;
    GeometryClick(w.s, w.view);
    w.view.autoRun = false;
    MotionClick(w.s, w.view);
    w.view.RunFor(500ms);
    const std::size_t redDots = w.Dots({ 255, 0, 0 });
    QVERIFY(redDots > 5);
    Command2Click(w.s, w.view);
    QCOMPARE(w.view.actions.Depth(), std::size_t(2));
    // The flight runs on top until it lands; meanwhile the demonstration draws nothing.
    while (Running(w.view.actions, LongAction::Flight)) {
        const auto wake = w.view.actions.NextWake();
        QVERIFY(wake);
        w.view.now = std::max(w.view.now, *wake);
        w.view.actions.Resume();
        QCOMPARE(w.Dots({ 255, 0, 0 }), redDots);
    }
    QCOMPARE(w.view.status, std::string(CleanShot));
    w.Run();
    QCOMPARE(w.Dots({ 255, 0, 0 }), std::size_t(202));
    QCOMPARE(w.view.message, std::string(LaunchSpeed));
    QCOMPARE(w.view.actions.Depth(), std::size_t(0));
    QVERIFY(!w.view.busy);
}

// Problem 1 asked again while a flight started during it runs: the flight ends, and the
// demonstration starts over from the aim, not from the arrow in mid-air.
void TestLongActions::demonstrationAskedAgainStartsFromTheAim()
{
    Window w;
    w.view.autoRun = true;
    GeometryClick(w.s, w.view);
    w.view.autoRun = false;
    MotionClick(w.s, w.view);
    w.view.RunFor(500ms);
    Command2Click(w.s, w.view);
    w.view.RunFor(1500ms);
    QVERIFY(w.s.HeadX > 3000);
    const std::size_t statuses = w.view.statuses.size();
    MotionClick(w.s, w.view);
    QCOMPARE(w.view.actions.Depth(), std::size_t(1));
    QCOMPARE(w.s.HeadX, 1105.0f);
    w.Run();
    QCOMPARE(w.view.message, std::string(LaunchSpeed));
    // Started over, it told its start once, and its end once.
    QCOMPARE(w.view.statuses.size(), statuses + 1);
}

// A paused flight waits with no timer armed; each step asked for is one step on.
void TestLongActions::pausedFlightRunsNoTimer()
{
    Window w;
    Command2Click(w.s, w.view);
    w.view.RunFor(300ms);
    PauseKey(w.view);
    w.view.RunFor(100ms);
    const std::int16_t steps = w.s.StepCount;
    QVERIFY(!w.view.actions.NextWake());
    w.view.RunFor(10s);
    QCOMPARE(w.s.StepCount, steps);
    StepKey(w.view);
    QVERIFY(w.view.actions.NextWake());
    w.view.RunFor(1s);
    QCOMPARE(w.s.StepCount, steps + 1);
    PauseKey(w.view);
    w.Run();
    QCOMPARE(w.view.status, std::string(CleanShot));
}

// Two thousand rounds of RESET, ADJUST and SHOOT, each given where a flight waits for its next
// step: every round ends the flight and starts another, and every round is given from the same
// place on the C++ stack.
void TestLongActions::floodOfShotsGrowsNoStack()
{
    Window w;
    w.view.autoRun = true;
    constexpr int Rounds = 2000;
    int rounds = 0;
    std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
    w.view.onFlightStep = [&] {
        const char here = 0;
        lowest = std::min(lowest, reinterpret_cast<std::uintptr_t>(&here));
        highest = std::max(highest, reinterpret_cast<std::uintptr_t>(&here));
        if (rounds < Rounds) {
            ++rounds;
            Command1Click(w.s, w.view);
            Command4Click(w.s, w.view);
            Command2Click(w.s, w.view);
        }
    };
    Command2Click(w.s, w.view);
    QCOMPARE(rounds, Rounds);
    QCOMPARE(highest - lowest, std::uintptr_t(0));
    QCOMPARE(w.view.actions.DeepestSoFar(), std::size_t(1));
    QCOMPARE(w.view.actions.Depth(), std::size_t(0));
    QCOMPARE(w.view.status, std::string(CleanShot));
}

QTEST_GUILESS_MAIN(TestLongActions)
#include "tst_longactions.moc"
