// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Celebrate.h"
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "support/Pixels.h"
#include "support/StartState.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace std::chrono_literals;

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

// The celebration at the flight's body centre on a canvas, on an action stack whose clock the
// test moves.
struct Celebration {
    ImageCanvas canvas;
    SceneState s = HitState();
    ActionStack actions;
    ActionStack::TimePoint now {};

    explicit Celebration(qreal ratio = 1)
        : canvas(MainCanvas(ratio))
    {
        actions.SetClock([this] { return now; });
        DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY); // the last step
        s.Hit = true;
    }
    void Start() { actions.Start(Celebrate(canvas, s, ShotBodyX, ShotBodyY, actions), 0); }
    // Moves the clock on to the moment given, resuming the celebration at each wake-up.
    void RunTo(std::chrono::milliseconds since)
    {
        const ActionStack::TimePoint until = ActionStack::TimePoint {} + since;
        for (auto wake = actions.NextWake(); wake && *wake <= until; wake = actions.NextWake()) {
            now = *wake;
            actions.Resume();
        }
        now = until;
    }
    bool BowRaised() const
    {
        return ColourAt(canvas, 640, 1600) == ToQRgb(BowBlue)
            && ColourAt(canvas, 640, 550) == ToQRgb(MeadowColour);
    }
    bool BowLowered() const
    {
        return ColourAt(canvas, 640, 1600) == ToQRgb(MeadowColour)
            && ColourAt(canvas, 640, 550) == ToQRgb(BowBlue);
    }
    // The hand of the raised arm, or of the lowered one, is black.
    bool ArmRaised() const { return ColourNear(canvas, 625, 1093, 1, Black); }
    bool ArmLowered() const { return ColourNear(canvas, 625, 1040, 1, Black); }
};

} // namespace

class TestCelebrate : public QObject {
    Q_OBJECT
private slots:
    void raisesAndLowersOnTheClock_data();
    void raisesAndLowersOnTheClock();
    void leavesOnlyTheRaisedArmsTrace_data();
    void leavesOnlyTheRaisedArmsTrace();
    void endedItStopsWhereItStands_data();
    void endedItStopsWhereItStands();
};

void TestCelebrate::raisesAndLowersOnTheClock_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<bool>("over");
    // Each pose holds for 100 ms counted in 10 ms ticks: it changes at the eleventh tick.
    QTest::newRow("at once: raised") << 0 << true << false;
    QTest::newRow("100 ms: still raised") << 100 << true << false;
    QTest::newRow("110 ms: lowered") << 110 << false << false;
    QTest::newRow("219 ms: still lowered") << 219 << false << false;
    QTest::newRow("220 ms: raised again") << 220 << true << false;
    QTest::newRow("500 ms: raised the third time") << 500 << true << false;
    QTest::newRow("650 ms: lowered the third time") << 650 << false << false;
    QTest::newRow("660 ms: over, lowered") << 660 << false << true;
}

// What stands on the canvas at each moment of the celebration, and when it is over.
void TestCelebrate::raisesAndLowersOnTheClock()
{
    QFETCH(int, ms);
    QFETCH(bool, raised);
    QFETCH(bool, over);
    Celebration c;
    c.canvas.FillMode = Fill::Transparent;
    c.canvas.FillColor = { 1, 2, 3 };
    c.Start();
    c.RunTo(std::chrono::milliseconds(ms));
    QCOMPARE(c.BowRaised(), raised);
    QCOMPARE(c.BowLowered(), !raised);
    QCOMPARE(c.ArmRaised(), raised);
    QCOMPARE(c.ArmLowered(), !raised);
    QCOMPARE(c.actions.Depth() == 0, over);
    if (over) {
        // Three times up and down, counted in the shared StepCount; the pen as it was found.
        QCOMPARE(c.s.StepCount, std::int16_t(3));
        QCOMPARE(c.canvas.PenWidth, 1);
        QVERIFY(c.canvas.FillMode == Fill::Transparent);
        QCOMPARE(c.canvas.FillColor, (Rgb { 1, 2, 3 }));
        QVERIFY(!c.actions.NextWake());
    }
}

void TestCelebrate::endedItStopsWhereItStands_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("raised");
    QTest::newRow("during the first raise") << 50 << true;
    QTest::newRow("during the second lowering") << 400 << false;
}

// Ended (a new aim), the celebration draws nothing more: the bow stays as it stands.
void TestCelebrate::endedItStopsWhereItStands()
{
    QFETCH(int, ms);
    QFETCH(bool, raised);
    Celebration c;
    c.Start();
    c.RunTo(std::chrono::milliseconds(ms));
    c.canvas.PenWidth = 2;
    QVERIFY(c.actions.End(0));
    const QImage atEnd = c.canvas.Image().copy();
    c.RunTo(1000ms);
    QCOMPARE(c.canvas.Image(), atEnd);
    QCOMPARE(c.BowRaised(), raised);
    QCOMPARE(c.canvas.PenWidth, 1);
    QCOMPARE(c.actions.Depth(), std::size_t(0));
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
    Celebration c(ratio);
    const ImageCanvas& canvas = c.canvas;
    const QImage before = canvas.Image().copy();
    QCOMPARE(ColourAt(canvas, 640, 1300), ToQRgb(BowBlue));
    c.Start();
    c.RunTo(1s);
    QCOMPARE(c.actions.Depth(), std::size_t(0));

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
