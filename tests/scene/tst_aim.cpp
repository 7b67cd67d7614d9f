// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"

#include <QTest>

#include <cmath>

namespace {

SceneState HomeState()
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    ResetArrow(s);
    return s;
}

} // namespace

class TestAim : public QObject {
    Q_OBJECT
private slots:
    void resetArrowHome();
    void aimDefaultInputs();
    void aimAngles_data();
    void aimAngles();
    void aimVerticalArrowStaysFinite();
    void aimTextsReadAsNumbers();
};

void TestAim::resetArrowHome()
{
    SceneState s;
    ResetArrow(s);
    QCOMPARE(s.ArrowLength, 800.0f);
    QCOMPARE(s.TailX, 610.0f);
    QCOMPARE(s.TailY, 1125.0f);
    QCOMPARE(s.HeadX, 1105.0f);
    QCOMPARE(s.HeadY, 1125.0f);
}

void TestAim::aimDefaultInputs()
{
    SceneState s = HomeState();
    ComputeAim(s, "45", "20");
    QVERIFY(std::abs(s.Vx - 141.42) < 0.01);
    QVERIFY(std::abs(s.Vy - 141.42) < 0.01);
    QVERIFY(std::abs(s.TailX - 539.31f) < 0.01f);
    QVERIFY(std::abs(s.TailY - 559.32f) < 0.01f);
    QCOMPARE(s.HeadX, 1105.0f); // the tail swings around the tip
    QCOMPARE(s.HeadY, 1125.0f);
    QCOMPARE(s.AimX, s.TargetX);
    const double slope = (s.HeadY - s.TailY) / double(s.HeadX - s.TailX);
    QVERIFY(std::abs(slope - 1.0) < 1e-5);
    QVERIFY(std::abs(s.AimY - (1125 + (6000 - 1105) * slope)) < 0.01);
    QVERIFY(std::abs(s.AimY - 6019.97f) < 0.01f);
}

void TestAim::aimAngles_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("pointsRight");
    QTest::addColumn<double>("minAimY");
    QTest::addColumn<double>("maxAimY");
    // sin(3.14159) is not 0: the tail sits a hair above the head and the aim point a little
    // below the head's height.
    QTest::newRow("level is a hair off") << "0" << true << 1125.0 - 0.02 << 1125.0 - 0.001;
    QTest::newRow("ninety climbs very high") << "90" << true << 1e9 << 1e10;
    QTest::newRow("above ninety points left") << "120" << false << -1e6 << 1125.0;
    QTest::newRow("negative aims down") << "-60" << true << -1e6 << 1125.0;
}

void TestAim::aimAngles()
{
    QFETCH(QString, angle);
    QFETCH(bool, pointsRight);
    QFETCH(double, minAimY);
    QFETCH(double, maxAimY);
    SceneState s = HomeState();
    ComputeAim(s, angle.toStdString(), "20");
    QCOMPARE(s.HeadX > s.TailX, pointsRight);
    QCOMPARE(s.AimX, s.TargetX);
    QVERIFY2(s.AimY > minAimY && s.AimY < maxAimY, qPrintable(QString::number(s.AimY)));
    const double length = std::hypot(double(s.HeadX - s.TailX), double(s.HeadY - s.TailY));
    QVERIFY(std::abs(length - 800) < 0.01);
}

void TestAim::aimVerticalArrowStaysFinite()
{
    // Just past 90 degrees the tail lands exactly below the head in float precision.
    SceneState s = HomeState();
    ComputeAim(s, "90.00023", "20");
    QCOMPARE(s.TailX, s.HeadX);
    QVERIFY(std::isfinite(s.AimY));
    QVERIFY(s.AimY > 1e30f);
}

void TestAim::aimTextsReadAsNumbers()
{
    SceneState s = HomeState();
    ComputeAim(s, "abc", "");
    QCOMPARE(s.AngleRad, 0.0);
    QCOMPARE(s.Vx, 0.0);
    QCOMPARE(s.Vy, 0.0);
    ComputeAim(s, "4.5e1", "2 0");
    QVERIFY(std::abs(s.Vx - 141.42) < 0.01);
}

QTEST_GUILESS_MAIN(TestAim)
#include "tst_aim.moc"
