// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SceneDescription.h"

#include <QTest>

#include <limits>

// The text that a screen reader reads out for the canvas.
class TestSceneDescription : public QObject {
    Q_OBJECT
private slots:
    void describeScene_data();
    void describeScene();
    void targetOutOfReach();
};

namespace {

SceneState Scene(float headX, float headY, bool shot, bool hit)
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.HeadX = headX;
    s.HeadY = headY;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    s.Shot = shot;
    s.Hit = hit;
    return s;
}

} // namespace

void TestSceneDescription::describeScene_data()
{
    QTest::addColumn<float>("headX");
    QTest::addColumn<float>("headY");
    QTest::addColumn<bool>("flying");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString target = QStringLiteral("Target at 60.00 m, 22.00 m. ");
    const QString tooFar = QStringLiteral("The arrow or the target lies too far out to work this "
                                          "out: press RESET and aim again. ");
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("arrow at home before any shot")
        << 1105.f << 1125.f << false << false << QString()
        << "Arrow head at 11.05 m, 11.25 m. " + target + "The arrow is on the bow.";
    QTest::newRow("arrow in flight")
        << 3000.5f << 400.f << true << false << QString()
        << "Arrow head at 30.00 m, 4.00 m. " + target + "The arrow is in flight.";
    QTest::newRow("arrow fallen short")
        << 3000.5f << -4.f << false << false << QString()
        << "Arrow head at 30.00 m, -0.04 m. " + target + "The shot has not hit the target.";
    QTest::newRow("arrow in the target")
        << 5950.f << 2230.f << false << true << QString()
        << "Arrow head at 59.50 m, 22.30 m. " + target + "The last shot hit the target.";
    QTest::newRow("aimed again after a hit") << 1105.f << 1125.f << false << true << QString()
                                             << "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. The last shot hit the target.";
    QTest::newRow("home again during a flight, by RESET")
        << 1105.f << 1125.f << true << false << QString()
        << "Arrow head at 11.05 m, 11.25 m. " + target + "The arrow is in flight.";
    QTest::newRow("message of two lines read as one")
        << 1105.f << 1125.f << false << false << QStringLiteral("First line\rsecond line\nthird")
        << "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. Message: First line second line third";
    QTest::newRow("head beyond every float, speed 1e999")
        << inf << inf << false << false << QString()
        << target + tooFar + "The shot has not hit the target.";
    QTest::newRow("head not a number, angle 0 at speed 1e999")
        << inf << nan << false << false << QString()
        << target + tooFar + "The shot has not hit the target.";
    QTest::newRow("head far out, a backward shot at 1e38 m/s")
        << -inf << 1.1941155e33f << false << false << QString()
        << target + tooFar + "The shot has not hit the target.";
    QTest::newRow("head just within reach") << 1e7f << -1e7f << false << false << QString()
                                            << "Arrow head at 100000.00 m, -100000.00 m. " + target
            + "The shot has not hit the target.";
    QTest::newRow("head just beyond reach") << 1.0000001e7f << 0.f << false << false << QString()
                                            << target + tooFar + "The shot has not hit the target.";
}

void TestSceneDescription::describeScene()
{
    QFETCH(float, headX);
    QFETCH(float, headY);
    QFETCH(bool, flying);
    QFETCH(bool, hit);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    const SceneState s = Scene(headX, headY, false, hit);
    QCOMPARE(QString::fromStdString(DescribeScene(s, message.toStdString(), flying)), expected);
}

// A target dragged out of reach is not read out either.
void TestSceneDescription::targetOutOfReach()
{
    SceneState s = Scene(1105, 1125, false, false);
    s.TargetX = 3e30f;
    QCOMPARE(QString::fromStdString(DescribeScene(s, std::string(), false)),
        QStringLiteral("Arrow head at 11.05 m, 11.25 m. The arrow or the target lies too far out "
                       "to work this out: press RESET and aim again. The arrow is on the bow."));
}

QTEST_GUILESS_MAIN(TestSceneDescription)
#include "tst_scenedescription.moc"
