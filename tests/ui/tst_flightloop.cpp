// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"

#include <QTimer>

#include <cmath>

namespace {

int TrailSamples(const SceneState& s)
{
    int n = 0;
    while (n < static_cast<int>(s.TrailX.size()) && s.TrailX[n] != 0)
        ++n;
    return n;
}

double HeadToTarget(const SceneState& s)
{
    return std::hypot(double(s.HeadX) - s.TargetX, double(s.HeadY) - s.TargetY);
}

} // namespace

class TestFlightLoop : public QObject {
    Q_OBJECT
private slots:
    void shotEnds_data();
    void shotEnds();
    void trailDotsOnCanvas();
    void flightHidesSolutionLabels();
    void targetHeldDuringFlightIsHit();
    void resetDuringFlightEndsIt();
    void floodOfShotsKeepsNestingShallow();
};

void TestFlightLoop::shotEnds_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("hit");
    QTest::newRow("best angle just above the least speed hits") << "51.19"
                                                                << "24.43" << true;
    QTest::newRow("60 degrees at 25 m/s hit") << "60"
                                              << "25" << true;
    QTest::newRow("flat answer at 30 m/s hits") << "29.85"
                                                << "30" << true;
    QTest::newRow("steep answer at 30 m/s hits") << "72.54"
                                                 << "30" << true;
    QTest::newRow("default shot falls short below the target") << "45"
                                                               << "20" << false;
    QTest::newRow("straight up falls back") << "90"
                                            << "20" << false;
    QTest::newRow("no speed drops from home") << "0"
                                              << "0" << false;
    QTest::newRow("fast flat shot leaves the field") << "5"
                                                     << "100" << false;
}

void TestFlightLoop::shotEnds()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(bool, hit);
    Form1Driver d;
    d.Aim(angle, speed);
    d.Reset();
    d.Adjust();
    d.Shoot();
    const SceneState& s = d.form.S;
    QCOMPARE(s.Hit, hit);
    QVERIFY(s.Shot);
    if (hit) {
        QVERIFY(HeadToTarget(s) < 90);
        // The archer waved three times.
        QCOMPARE(s.StepCount, std::int16_t(3));
    } else {
        QVERIFY(s.HeadY < 0 || s.HeadX >= 2 * 9615);
        QVERIFY(s.StepCount > 0);
    }
    QVERIFY(!d.Button("Command2")->isEnabled());
    QVERIFY(!d.Button("Command4")->isEnabled());
}

void TestFlightLoop::trailDotsOnCanvas()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Shoot();
    const SceneState& s = d.form.S;
    const int samples = TrailSamples(s);
    // One sample after the first step, then every fifth.
    QCOMPARE(samples, (s.StepCount + 4) / 5);
    QVERIFY(samples > 20);
    for (int i = 0; i < samples - 4; ++i)
        QCOMPARE(d.ColourAt(s.TrailX[i], s.TrailY[i]), QColor(0, 0, 0));
    // Between two dots the sky shows.
    const float midX = (s.TrailX[10] + s.TrailX[11]) / 2;
    const float midY = (s.TrailY[10] + s.TrailY[11]) / 2;
    QVERIFY(d.ColourAt(midX, midY) != QColor(0, 0, 0));
}

void TestFlightLoop::flightHidesSolutionLabels()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    d.Choose("VelocityDiagram");
    QVERIFY(!d.Label("Label7(0)")->isHidden());
    QVERIFY(!d.Label("Label7(5)")->isHidden());
    d.Shoot();
    for (int i = 0; i < 8; ++i)
        QVERIFY(d.Label(qPrintable(QStringLiteral("Label7(%1)").arg(i)))->isHidden());
}

void TestFlightLoop::targetHeldDuringFlightIsHit()
{
    // A point that the default shot passes: where its head was after 100 steps.
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Shoot();
    const float onPathX = d.form.S.TrailX[20], onPathY = d.form.S.TrailY[20];
    QVERIFY(!d.form.S.Hit);

    d.Reset();
    d.Adjust();
    // The first events handled during the flight pick the target up and hold it on that point:
    // the flight aims at the target as it hangs on the mouse.
    const float homeX = d.form.S.TargetX, homeY = d.form.S.TargetY;
    QTimer::singleShot(0, &d.form, [&] {
        d.Press(homeX, homeY);
        d.MoveHeld(onPathX, onPathY);
    });
    d.Shoot();
    QCOMPARE(d.form.S.TargetX, onPathX);
    QCOMPARE(d.form.S.TargetY, onPathY);
    QVERIFY(d.form.S.Hit);
    QVERIFY(d.form.S.StepCount == 3);
    d.Release(onPathX, onPathY);

    // Dropped during the flight, the target ends it: no hit, the arrow back at its aim.
    d.Reset();
    d.Adjust();
    QTimer::singleShot(0, &d.form, [&] { d.DragTargetTo(homeX, homeY); });
    d.Shoot();
    QVERIFY(!d.form.S.Hit);
    QCOMPARE(d.form.S.HeadX, 1105.0f);
}

void TestFlightLoop::resetDuringFlightEndsIt()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    const SceneState& s = d.form.S;
    std::int16_t stepAtReset = -1;
    QTimer poll;
    poll.setInterval(0);
    connect(&poll, &QTimer::timeout, &d.form, [&] {
        if (stepAtReset < 0 && s.StepCount >= 100) {
            d.Reset();
            stepAtReset = s.StepCount;
        }
    });
    poll.start();
    d.Shoot();
    poll.stop();

    // No step after RESET: the arrow stands at home, and no timer runs.
    QVERIFY(stepAtReset >= 100);
    QCOMPARE(s.StepCount, stepAtReset);
    QCOMPARE(s.HeadX, 1105.0f);
    QCOMPARE(s.HeadY, 1125.0f);
    QVERIFY(!s.Shot);
    QVERIFY(!Control<QTimer>(d.form, "Timer1")->isActive());
    QVERIFY(d.Button("Command4")->isEnabled());
    QVERIFY(!d.Button("Command2")->isEnabled());
}

// RESET, ADJUST and SHOOT clicked at every turn of the event loop, two thousand times, while
// flights run: each RESET ends the running flight, and no action ever runs inside another.
void TestFlightLoop::floodOfShotsKeepsNestingShallow()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    int shots = 0;
    QTimer clicks;
    clicks.setInterval(0);
    connect(&clicks, &QTimer::timeout, &d.form, [&] {
        if (shots >= 2000)
            return;
        ++shots;
        d.Button("Command1")->click();
        d.Button("Command4")->click();
        d.Button("Command2")->click();
    });
    clicks.start();
    d.Shoot();
    clicks.stop();

    QCOMPARE(shots, 2000);
    QCOMPARE(d.form.Actions().DeepestSoFar(), std::size_t(1));
    QCOMPARE(d.form.Actions().Depth(), std::size_t(0));
    QVERIFY(d.form.S.HeadY < 0);
    QVERIFY(!d.Button("Command2")->isEnabled());
}

QTEST_MAIN(TestFlightLoop)
#include "tst_flightloop.moc"
