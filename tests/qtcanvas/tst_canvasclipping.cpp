// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "support/Pixels.h"
#include "support/StartState.h"

#include <QTest>

#include <limits>

// Coordinates from extreme inputs: far, huge, infinite or NaN. The canvas must stay quick,
// never crash, and show what of such a shape falls on the picture.

namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr Rgb Green { 0, 200, 0 };

} // namespace

class TestCanvasClipping : public QObject {
    Q_OBJECT
private slots:
    void hugeCoordinatesAreClipped();
    void nonFiniteCoordinatesAreSkipped();
    void manyExtremeCallsComplete();
};

void TestCanvasClipping::hugeCoordinatesAreClipped()
{
    ImageCanvas canvas = MainCanvas();
    // Nearly straight up from the lower left corner.
    canvas.DrawLine(0, 0, 1e30f, 3e38f, Black);
    QVERIFY(ColourNear(canvas, 7, 4000, 1, Black));
    QVERIFY(ColourNear(canvas, 7, 8000, 1, Black));
    // Level across the whole canvas.
    canvas.DrawLine(-1e30f, 6000, 1e30f, 6000, BowBlue);
    QVERIFY(ColourNear(canvas, 30, 6000, 1, BowBlue));
    QVERIFY(ColourNear(canvas, 9600, 6000, 1, BowBlue));
    // The top of a circle 1e7 units in radius crosses the canvas as a level line.
    canvas.FillMode = Fill::Transparent;
    canvas.DrawEllipse(4800, 5000 - 1e7f, 1e7f, TargetRed, 1);
    QVERIFY(ColourNear(canvas, 300, 5000, 1, TargetRed));
    QVERIFY(ColourNear(canvas, 9300, 5000, 1, TargetRed));
    QVERIFY(!ColourNear(canvas, 4800, 4500, 3, TargetRed));
    // An arc of it over the top shows; one round its far side does not.
    canvas.DrawArc(4800, 3000 - 1e7f, 1e7f, Magenta, 1.0f, 2.0f);
    canvas.DrawArc(4800, 2000 - 1e7f, 1e7f, Green, 4.0f, 5.0f);
    QVERIFY(ColourNear(canvas, 4800, 3000, 1, Magenta));
    QVERIFY(ColourNear(canvas, 100, 3000, 1, Magenta));
    QCOMPARE(CountColour(canvas.Image(), Green), 0);
    // A disc 1e20 units in radius covers everything; its outline lies far away.
    canvas.FillMode = Fill::Solid;
    canvas.FillColor = Green;
    canvas.DrawEllipse(4800, 4000, 1e20f, Black, 3.5f);
    QCOMPARE(CountColour(canvas.Image(), Green), 641 * 545);
    // A box of huge corners fills the canvas.
    canvas.FillBox(-3e38f, 3e38f, 3e38f, -3e38f, BowBlue);
    QCOMPARE(CountColour(canvas.Image(), BowBlue), 641 * 545);
}

void TestCanvasClipping::nonFiniteCoordinatesAreSkipped()
{
    ImageCanvas canvas = MainCanvas();
    canvas.FillBox(0, 8175, 9615, 0, MeadowColour);
    canvas.PenWidth = 3;
    canvas.DrawLine(NaN, 100, 500, 500, Black);
    canvas.DrawLine(100, 100, Inf, 500, Black);
    canvas.DrawBox(100, NaN, 500, 500, Black);
    canvas.FillBox(-Inf, Inf, Inf, -Inf, Black);
    canvas.DrawEllipse(4800, 4000, Inf, Black, 1);
    canvas.DrawEllipse(4800, 4000, 300, Black, NaN);
    canvas.DrawArc(4800, 4000, 600, Black, NaN, 1);
    canvas.DrawArc(4800, 4000, 600, Black, 1, -Inf);
    canvas.DrawArc(4800, NaN, 600, Black, 1, 2);
    canvas.SetPoint(Inf, 4000, Black);
    canvas.SetPoint(4000, 1e30f, Black);
    QCOMPARE(CountColour(canvas.Image(), MeadowColour), 641 * 545);

    // A scene whose arrow went beyond every number still draws its background.
    SceneState s = StartState();
    s.HeadX = Inf;
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
    s.HeadX = NaN;
    s.Shot = true;
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
    QCOMPARE(ColourAt(canvas, 4800, 8170), ToQRgb(SkyColour(0)));
    QCOMPARE(ColourAt(canvas, 6000, 2200), ToQRgb(TargetRed));
}

void TestCanvasClipping::manyExtremeCallsComplete()
{
    ImageCanvas canvas = MainCanvas(2);
    const float values[] = { 1e30f, -1e30f, 3e38f, -3e38f, Inf, -Inf, NaN, 1e7f, -1e7f, 4000 };
    constexpr int n = sizeof(values) / sizeof(values[0]);
    canvas.FillMode = Fill::Solid;
    for (int i = 0; i < 1000; ++i) {
        const float a = values[i % n], b = values[(i / n) % n], c = values[(i * 7 + 3) % n];
        canvas.PenWidth = 1 + i % 3;
        canvas.DashStyle = i % 2 ? Dash::Dashed : Dash::Solid;
        switch (i % 5) {
        case 0:
            canvas.DrawLine(a, b, c, 4000, Black);
            break;
        case 1:
            canvas.DrawEllipse(a, 4000, c, TargetRed, 1 + i % 4);
            break;
        case 2:
            canvas.DrawArc(4800, b, c, BowBlue, a, -1.0f);
            break;
        case 3:
            canvas.DrawBox(a, b, c, 4000, Green);
            break;
        default:
            canvas.SetPoint(a, b, Black);
        }
    }
    canvas.ClearCanvas();
    canvas.PenWidth = 1;
    canvas.DashStyle = Dash::Solid;
    canvas.DrawLine(0, 4000, 9615, 4000, Black);
    QVERIFY(ColourNear(canvas, 4800, 4000, 1, Black));
}

QTEST_MAIN(TestCanvasClipping)
#include "tst_canvasclipping.moc"
