// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "support/StartState.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

SceneState AimedState(const char* angle, const char* speed)
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    ComputeAim(s, angle, speed);
    ResetArrow(s); // SHOOT starts from the home position
    return s;
}

struct FlightEnd {
    bool hit = false;
    int steps = 0;
    float lowestHeadYNearTarget = std::numeric_limits<float>::max();
    float highestHeadY = 0;
};

// The flight loop without drawing: step, bookkeeping, hit test, end test.
FlightEnd FlyUndrawn(SceneState& s, FlightProgress& progress)
{
    FlightEnd end;
    BeginFlight(s, progress);
    for (;;) {
        StepArrow(s);
        RecordStep(s, progress);
        ++end.steps;
        end.highestHeadY = std::max(end.highestHeadY, s.HeadY);
        if (std::abs(s.HeadX - 6000) < 30)
            end.lowestHeadYNearTarget = std::min(end.lowestHeadYNearTarget, s.HeadY);
        if (HeadHitsTarget(s)) {
            s.Hit = true;
            end.hit = true;
            break;
        }
        if (!FlightGoesOn(s))
            break;
    }
    return end;
}

} // namespace

class TestFlight : public QObject {
    Q_OBJECT
private slots:
    void shots_data();
    void shots();
    void defaultShotMissesLow();
    void hitEndsAtFirstCloseStep();
    void speedZeroDrops();
    void stepKeepsArrowLength();
    void trailSamplesEveryFifthStep();
    void longFlightStopsRecordingAndEnds();
};

void TestFlight::shots_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("hit");
    QTest::newRow("default inputs miss") << "45"
                                         << "20" << false;
    QTest::newRow("best angle just above least speed hits") << "51.19"
                                                            << "24.43" << true;
    QTest::newRow("sixty at twenty-five hits") << "60"
                                               << "25" << true;
    QTest::newRow("Problem 1 answer at 45 hits") << "45"
                                                 << "24.81" << true;
    QTest::newRow("flat answer at thirty hits") << "29.85"
                                                << "30" << true;
    QTest::newRow("steep answer at thirty hits") << "72.54"
                                                 << "30" << true;
    QTest::newRow("straight up falls back") << "90"
                                            << "20" << false;
    QTest::newRow("backwards falls to the ground") << "135"
                                                   << "20" << false;
}

void TestFlight::shots()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(bool, hit);
    SceneState s = AimedState(angle.toLatin1(), speed.toLatin1());
    FlightProgress progress;
    const FlightEnd end = FlyUndrawn(s, progress);
    QCOMPARE(end.hit, hit);
    QCOMPARE(s.Hit, hit);
    QVERIFY(s.Shot);
    if (!hit)
        QVERIFY(s.HeadY < 0 || s.HeadX >= 2 * 9615);
}

void TestFlight::defaultShotMissesLow()
{
    SceneState s = AimedState("45", "20");
    FlightProgress progress;
    const FlightEnd end = FlyUndrawn(s, progress);
    QVERIFY(!end.hit);
    // Passes x = 60 m only about 1.5 m above the ground and lands near x = 61 m.
    QVERIFY(end.lowestHeadYNearTarget > 100 && end.lowestHeadYNearTarget < 250);
    QVERIFY(s.HeadY < 0);
    QVERIFY(s.HeadX > 6050 && s.HeadX < 6200);
    QCOMPARE(int(s.StepCount), end.steps);
}

void TestFlight::hitEndsAtFirstCloseStep()
{
    SceneState s = AimedState("60", "25");
    FlightProgress progress;
    FlyUndrawn(s, progress);
    QVERIFY(HeadHitsTarget(s));
    // One step earlier the head was still farther than the radius.
    SceneState replay = AimedState("60", "25");
    FlightProgress replayProgress;
    BeginFlight(replay, replayProgress);
    for (int i = 1; i < s.StepCount; ++i) {
        StepArrow(replay);
        RecordStep(replay, replayProgress);
        QVERIFY2(!HeadHitsTarget(replay), qPrintable(QString("step %1").arg(i)));
    }
}

void TestFlight::speedZeroDrops()
{
    SceneState s = AimedState("45", "0");
    FlightProgress progress;
    BeginFlight(s, progress);
    StepArrow(s);
    const float dt = 0.15f;
    QCOMPARE(s.HeadX, 1105.0f);
    QVERIFY(std::abs(s.HeadY - (1125 - 9.8 * dt * dt / 2)) < 1e-3);
    QVERIFY(s.TailY > s.HeadY); // the arrow hangs tip down
}

void TestFlight::stepKeepsArrowLength()
{
    SceneState s = AimedState("30", "20");
    FlightProgress progress;
    BeginFlight(s, progress);
    for (int i = 0; i < 50; ++i) {
        StepArrow(s);
        const double length = std::hypot(double(s.HeadX - s.TailX), double(s.HeadY - s.TailY));
        QVERIFY(std::abs(length - 800) < 0.01);
    }
}

void TestFlight::trailSamplesEveryFifthStep()
{
    SceneState s = AimedState("45", "20");
    FlightProgress progress;
    BeginFlight(s, progress);
    float firstX = 0;
    float sixthX = 0;
    for (int i = 0; i < 7; ++i) {
        StepArrow(s);
        if (i == 0)
            firstX = s.HeadX;
        if (i == 5)
            sixthX = s.HeadX;
        RecordStep(s, progress);
    }
    QCOMPARE(int(progress.TrailCount), 2);
    QCOMPARE(s.TrailX[0], firstX);
    QCOMPARE(s.TrailX[1], sixthX);
}

void TestFlight::longFlightStopsRecordingAndEnds()
{
    // Straight up at 3000 m/s would need more trail samples and more steps than there is room
    // for: the trail stops recording and the flight ends when the step counter is full.
    SceneState s = AimedState("90", "3000");
    FlightProgress progress;
    const FlightEnd end = FlyUndrawn(s, progress);
    QVERIFY(!end.hit);
    QCOMPARE(int(progress.TrailCount), 1001);
    QCOMPARE(int(s.StepCount), int(std::numeric_limits<std::int16_t>::max()));
    QVERIFY(s.HeadY > 0);
}

QTEST_GUILESS_MAIN(TestFlight)
#include "tst_flight.moc"
