// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Celebrate.h"
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "support/Pixels.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct Stroke {
    float x1, y1, x2, y2;
};

struct ExpectedStroke {
    Stroke at;
    Rgb colour;
    int penWidth;
};

// A wait as the celebration asked for it.
struct Wait {
    std::size_t afterCalls;
    std::int16_t stepCount;
    std::int16_t ms;
};

// The state the flight leaves at a hit: after-shot pose, arrow at the target.
SceneState HitState()
{
    SceneState s = StartState();
    s.Shot = true;
    s.HeadX = 5950;
    s.HeadY = 2180;
    s.TailX = 5200;
    s.TailY = 2450;
    s.StepCount = 57;
    return s;
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double t
        = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

} // namespace

class TestCelebrate : public QObject {
    Q_OBJECT
private slots:
    void strokesAndWaits_data();
    void strokesAndWaits();
    void leavesOnlyTheRaisedArmsTrace_data();
    void leavesOnlyTheRaisedArmsTrace();
    void waitCutShortEndsAtOnce_data();
    void waitCutShortEndsAtOnce();
};

void TestCelebrate::waitCutShortEndsAtOnce_data()
{
    QTest::addColumn<int>("waitsRun");
    QTest::newRow("first wait, bow raised") << 0;
    QTest::newRow("fourth wait, bow lowered") << 3;
}

// A wait cut short ends the celebration there: no stroke after it, the pen as it should be.
void TestCelebrate::waitCutShortEndsAtOnce()
{
    QFETCH(int, waitsRun);
    SceneState s = HitState();
    RecordingCanvas canvas;
    int waits = 0;
    std::size_t callsAtCut = 0;
    Celebrate(canvas, s, 505, 1080, [&](std::int16_t) {
        if (waits++ < waitsRun)
            return true;
        callsAtCut = canvas.calls.size();
        canvas.PenWidth = 2;
        return false;
    });
    QCOMPARE(waits, waitsRun + 1);
    QCOMPARE(canvas.calls.size(), callsAtCut);
    QCOMPARE(canvas.PenWidth, 1);
}

void TestCelebrate::strokesAndWaits_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::newRow("where the flight calls it") << 505.0f << 1080.0f;
    QTest::newRow("strokes placed around any body centre") << 2000.0f << 3500.0f;
}

void TestCelebrate::strokesAndWaits()
{
    QFETCH(float, x);
    QFETCH(float, y);
    const Stroke loweredBow { x + 135, y + 300, x + 135, y - 615 };
    const Stroke raisedBow { x + 135, y + 600, x + 135, y - 315 };
    const Stroke loweredArm { x, y, x + 135, y - 45 };
    const Stroke raisedArm { x, y, x + 135, y + 15 };
    std::vector<ExpectedStroke> expected {
        { loweredBow, MeadowColour, 2 },
        { loweredArm, ArcherYellow, 1 },
    };
    for (int pass = 0; pass < 3; ++pass) {
        expected.insert(expected.end(),
            {
                { raisedBow, BowBlue, 2 },
                { raisedArm, Black, 1 },
                { raisedArm, ArcherYellow, 1 },
                { loweredArm, Black, 1 },
                { raisedBow, MeadowColour, 2 },
                { loweredBow, BowBlue, 2 },
                { loweredBow, MeadowColour, 2 },
                { loweredArm, ArcherYellow, 1 },
            });
    }
    expected.insert(expected.end(), { { loweredBow, BowBlue, 2 }, { loweredArm, Black, 1 } });

    SceneState s = HitState();
    s.Hit = true;
    RecordingCanvas canvas;
    canvas.FillMode = Fill::Transparent;
    canvas.FillColor = { 1, 2, 3 };
    std::vector<Wait> waits;
    Celebrate(canvas, s, x, y, [&](std::int16_t ms) {
        waits.push_back({ canvas.calls.size(), s.StepCount, ms });
        return true;
    });

    QCOMPARE(canvas.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawCall& c = canvas.calls[i];
        const ExpectedStroke& e = expected[i];
        QCOMPARE(c.What, DrawCall::Op::Line);
        QCOMPARE(Arguments(c), (std::vector<float> { e.at.x1, e.at.y1, e.at.x2, e.at.y2 }));
        QVERIFY2(c.Colour == e.colour, qPrintable(QString("stroke %1").arg(i)));
        QCOMPARE(c.Settings.PenWidth, e.penWidth);
    }
    // Up for one wait, down for the next, three times; the counter is the shared StepCount.
    QCOMPARE(waits.size(), std::size_t(6));
    for (std::size_t i = 0; i < waits.size(); ++i) {
        const std::size_t pass = i / 2;
        QCOMPARE(waits[i].afterCalls, 2 + 8 * pass + (i % 2 ? 6 : 2));
        QCOMPARE(waits[i].stepCount, std::int16_t(pass));
        QCOMPARE(waits[i].ms, std::int16_t(100));
    }
    QCOMPARE(s.StepCount, std::int16_t(3));
    QCOMPARE(canvas.PenWidth, 1);
    QVERIFY(canvas.FillMode == Fill::Transparent);
    QCOMPARE(canvas.FillColor, (Rgb { 1, 2, 3 }));
}

void TestCelebrate::leavesOnlyTheRaisedArmsTrace_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

void TestCelebrate::leavesOnlyTheRaisedArmsTrace()
{
    QFETCH(qreal, ratio);
    ImageCanvas canvas = MainCanvas(ratio);
    SceneState s = HitState();
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY); // the last step, before the hit
    const QImage before = canvas.Image().copy();
    QCOMPARE(ColourAt(canvas, 640, 1300), ToQRgb(BowBlue));

    s.Hit = true;
    int waits = 0;
    auto checkBow = [&] {
        // Raised bow at the first wait of each pass, lowered at the second.
        const bool raised = waits++ % 2 == 0;
        QCOMPARE(ColourAt(canvas, 640, 1600), ToQRgb(raised ? BowBlue : MeadowColour));
        QCOMPARE(ColourAt(canvas, 640, 550), ToQRgb(raised ? MeadowColour : BowBlue));
    };
    Celebrate(canvas, s, ShotBodyX, ShotBodyY, [&](std::int16_t) {
        checkBow();
        return true;
    });
    QCOMPARE(waits, 6);

    // Only the raised arm's erased stroke stays: yellow, where it ran over the meadow, from
    // the body's outline up to the bow, which is drawn again over its end.
    const QImage& after = canvas.Image();
    const QPointF shoulder = canvas.Scale().ToPixelX(505) * ratio * QPointF(1, 0)
        + canvas.Scale().ToPixelY(1080) * ratio * QPointF(0, 1);
    const QPointF hand = canvas.Scale().ToPixelX(640) * ratio * QPointF(1, 0)
        + canvas.Scale().ToPixelY(1095) * ratio * QPointF(0, 1);
    int differing = 0;
    double leftmost = std::numeric_limits<double>::max(), rightmost = 0;
    for (int py = 0; py < after.height(); ++py) {
        for (int px = 0; px < after.width(); ++px) {
            if (after.pixel(px, py) == before.pixel(px, py))
                continue;
            ++differing;
            const QPointF centre(px + 0.5, py + 0.5);
            QVERIFY2((after.pixel(px, py) | 0xff000000u) == ToQRgb(ArcherYellow),
                qPrintable(QString("pixel %1, %2").arg(px).arg(py)));
            QVERIFY2(DistanceToSegment(centre, shoulder, hand) <= 1.5 * ratio,
                qPrintable(QString("pixel %1, %2").arg(px).arg(py)));
            const double x = canvas.Scale().FromPixelX(centre.x() / ratio);
            leftmost = std::min(leftmost, x);
            rightmost = std::max(rightmost, x);
        }
    }
    QVERIFY(differing > 0);
    QVERIFY2(leftmost > 505 + 80, qPrintable(QString::number(leftmost)));
    QVERIFY2(rightmost > 505 + 110, qPrintable(QString::number(rightmost)));
}

QTEST_MAIN(TestCelebrate)
#include "tst_celebrate.moc"
