// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/LabelPlacement.h"

#include <QTest>

#include <cmath>
#include <limits>

// Labels on a canvas of 9615 x 8175 units, 1000 wide and 200 high, each beside a point.
class TestLabelPlacement : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void notANumberKeepsThePlace_data();
    void notANumberKeepsThePlace();
};

namespace {

constexpr float CanvasW = 9615, CanvasH = 8175;
constexpr float LabelW = 1000, LabelH = 200;
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

} // namespace

void TestLabelPlacement::placement_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("pointX");
    QTest::addColumn<float>("pointY");
    QTest::addColumn<float>("placedLeft");
    QTest::addColumn<float>("placedTop");
    // Right of and below the point, as the target's and the lengths' labels stand.
    QTest::newRow("inside stays") << 5000.f << 4000.f << 4700.f << 4000.f << 5000.f << 4000.f;
    QTest::newRow("touching the edges stays")
        << 8615.f << 8175.f << 8500.f << 8175.f << 8615.f << 8175.f;
    QTest::newRow("past the right edge: left of the point")
        << 9000.f << 4000.f << 8700.f << 4000.f << 7400.f << 4000.f;
    QTest::newRow("past the bottom: above the point")
        << 5000.f << 100.f << 5000.f << 100.f << 5000.f << 300.f;
    // Above the point, as the pointer's read-out stands.
    QTest::newRow("past the top: below the point")
        << 5000.f << 8300.f << 5000.f << 8100.f << 5000.f << 8100.f;
    QTest::newRow("past the left edge: right of the point")
        << -1300.f << 4000.f << 200.f << 4000.f << 700.f << 4000.f;
    QTest::newRow("in a corner: both turned")
        << 9000.f << 100.f << 9000.f << 100.f << 8000.f << 300.f;
    // Turned about the point it would leave the canvas on the other side too.
    QTest::newRow("no room either side: against the right edge")
        << 9000.f << 4000.f << 500.f << 4000.f << 8615.f << 4000.f;
    QTest::newRow("point off the canvas: against the edge")
        << 12000.f << -500.f << 12000.f << -500.f << 8615.f << 200.f;
    QTest::newRow("far away but finite: against the edge")
        << 1e38f << 1e38f << 1e38f << 1e38f << 8615.f << 8175.f;
}

void TestLabelPlacement::placement()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, pointX);
    QFETCH(float, pointY);
    QFETCH(float, placedLeft);
    QFETCH(float, placedTop);
    const LabelPlace placed
        = PlaceLabelWhole({ left, top }, pointX, pointY, LabelW, LabelH, CanvasW, CanvasH);
    QCOMPARE(placed.Left, placedLeft);
    QCOMPARE(placed.Top, placedTop);
    QVERIFY(placed.Left >= 0 && placed.Left + LabelW <= CanvasW);
    QVERIFY(placed.Top - LabelH >= 0 && placed.Top <= CanvasH);
}

void TestLabelPlacement::notANumberKeepsThePlace_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("pointX");
    QTest::addColumn<float>("width");
    QTest::newRow("corner not a number") << NaN << 9000.f << 5000.f << LabelW;
    QTest::newRow("corner infinite") << Inf << -Inf << 5000.f << LabelW;
    QTest::newRow("point not a number") << 9000.f << 9000.f << NaN << LabelW;
    QTest::newRow("width infinite") << 9000.f << 9000.f << 5000.f << Inf;
}

void TestLabelPlacement::notANumberKeepsThePlace()
{
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, pointX);
    QFETCH(float, width);
    const LabelPlace placed
        = PlaceLabelWhole({ left, top }, pointX, 4000, width, LabelH, CanvasW, CanvasH);
    // The same place, bit for bit where it is a number.
    QCOMPARE(std::isnan(placed.Left), std::isnan(left));
    QCOMPARE(std::isnan(placed.Top), std::isnan(top));
    if (!std::isnan(left))
        QCOMPARE(placed.Left, left);
    if (!std::isnan(top))
        QCOMPARE(placed.Top, top);
}

QTEST_GUILESS_MAIN(TestLabelPlacement)
#include "tst_labelplacement.moc"
