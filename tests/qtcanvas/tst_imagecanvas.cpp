// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "scene/InstrumentText.h"
#include "support/Pixels.h"
#include "support/StartState.h"

#include <QPainter>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

// A colour of the tests' own. Counting it tells the strokes these tests drew apart from the
// scene's.
constexpr Rgb Green { 0, 200, 0 };

// A lesson's picture: the scene, a construction drawn three times over it, a trail, strokes
// erased by drawing them again and drawn anew, and a box drawn in other user coordinates.
void DrawALesson(ImageCanvas& canvas)
{
    // Two canvases that run this same sequence of calls must end with the same picture. The resize
    // and first-frame tests compare against that.
    SceneState s = StartState();
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
    // The same dashed line and filled circle are drawn three times, as a construction is drawn
    // again. The settings are set on each pass, before each call.
    for (int chosen = 0; chosen < 3; ++chosen) {
        canvas.DashStyle = Dash::Dashed;
        canvas.DrawLine(1105, 1125, 6000, 2200, Green);
        canvas.DashStyle = Dash::Solid;
        canvas.FillMode = Fill::Solid;
        canvas.FillColor = Magenta;
        canvas.DrawCircle(5000, 3000, 20, Black);
    }
    canvas.PenWidth = 1;
    for (int i = 0; i < 40; ++i)
        canvas.SetPoint(1200.0f + 120 * i, 1200 + 3000 * std::sin(i / 13.0f), Black);
    for (int pose = 0; pose < 3; ++pose) {
        canvas.PenWidth = 2;
        // The blue stroke is erased by drawing it again in the meadow colour. The next call then
        // draws it 300 units higher, and the loop repeats all three calls.
        canvas.DrawLine(640, 1400, 640, 500, BowBlue);
        canvas.DrawLine(640, 1400, 640, 500, MeadowColour);
        canvas.DrawLine(640, 1700, 640, 800, BowBlue);
    }
    canvas.DrawText(3000, 5000, "29,16 m", MarkFamily, MarkTextSize, TextAlign::Left, Black);
    // With 641 by 545 user units the box is given in logical pixels. The design scale is set back
    // afterwards, so later drawing on this canvas uses 15 user units per logical pixel (9615 /
    // 641) again.
    canvas.SetUserScale(0, 545, 641, 0);
    canvas.PenWidth = 1;
    canvas.FillMode = Fill::Transparent;
    canvas.DrawBox(10, 500, 60, 450, TargetRed);
    canvas.SetUserScale(0, 8175, 9615, 0);
}

// The bounds of the device pixels that are not white within a part of the picture (all of
// it by default): where text left its ink, antialiased edges too.
QRect InkBounds(const QImage& image, QRect part = QRect())
{
    // A null part means the whole image. Any part is cut to the image so the loops stay on its
    // pixels.
    if (part.isNull())
        part = image.rect();
    part &= image.rect();
    QRect bounds;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            // The alpha byte is masked off and the colour compared with white. Grey antialiased
            // pixels count as ink too, and each one widens `bounds`.
            if ((image.pixel(x, y) & 0xffffffu) != 0xffffffu)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// A canvas of the main window's size, white, with one text on it.
QRect InkOfText(const std::string& text, qreal ratio = 1)
{
    ImageCanvas canvas = MainCanvas(ratio);
    // The canvas is cleared first, so the bounds hold only this one text's ink.
    canvas.ClearCanvas();
    canvas.DrawText(4800, 4000, text, MarkFamily, MarkTextSize, TextAlign::Left, Black);
    return InkBounds(canvas.Image());
}

// A point on the circle of radius r around (cx, cy) at angle a, scaled by f.
QPointF OnCircle(double cx, double cy, double r, double a, double f = 1)
{
    // f scales the radius, so f = 0.5 gives the point halfway from the centre along angle a.
    return { cx + f * r * std::cos(a), cy + f * r * std::sin(a) };
}

} // namespace

class TestImageCanvas : public QObject {
    Q_OBJECT
private slots:
    void startsWhiteAndKeepsItsPicture();
    void arcRunsCounterClockwise_data();
    void arcRunsCounterClockwise();
    void arcNegativeAngleDrawsRadius_data();
    void arcNegativeAngleDrawsRadius();
    void ellipseAspect_data();
    void ellipseAspect();
    void fillModes_data();
    void fillModes();
    void fillBoxIgnoresFillSettings();
    void dotSizeFollowsPenWidth_data();
    void dotSizeFollowsPenWidth();
    void lineWidthFollowsTheZoom_data();
    void lineWidthFollowsTheZoom();
    void newPictureShowsWhatWasDrawn_data();
    void newPictureShowsWhatWasDrawn();
    void tooManyCallsLeaveTheRedrawToTheCaller();
    void dashedLineHasGaps();
    void highDensityDrawsFinerPixels();
    void highDensityShowsTheSamePicture();
    void eraseByRedrawLeavesNoTrace_data();
    void eraseByRedrawLeavesNoTrace();
    void changeListenerCoversTheStroke();
    void callPaintsInItsOwnSettings();
    void firstFrameIsThePictureToBeMade_data();
    void firstFrameIsThePictureToBeMade();
    void textStandsOnItsAnchor_data();
    void textStandsOnItsAnchor();
    void changeListenerCoversTheText_data();
    void changeListenerCoversTheText();
    void wildTextPaintsNothing_data();
    void wildTextPaintsNothing();
    void markStaysWholeAtTheEdge_data();
    void markStaysWholeAtTheEdge();
};

void TestImageCanvas::startsWhiteAndKeepsItsPicture()
{
    ImageCanvas canvas = MainCanvas();
    // The main canvas is 641 by 545 logical pixels, which at ratio 1 is the image's size in
    // pixels.
    QCOMPARE(canvas.Image().size(), QSize(641, 545));
    QCOMPARE(CountColour(canvas.Image(), { 255, 255, 255 }), 641 * 545);
    // The box spans x 0 to 3000 and y 5000 to 8175 in user units, so (1500, 6500) lies inside it.
    // The line runs up the whole canvas at x = 6000.
    canvas.FillBox(0, 8175, 3000, 5000, Green);
    canvas.DrawLine(6000, 0, 6000, 8175, Black);
    QCOMPARE(ColourAt(canvas, 1500, 6500), ToQRgb(Green));
    QCOMPARE(ColourAt(canvas, 6000, 4000), ToQRgb(Black));
    canvas.ClearCanvas();
    QCOMPARE(CountColour(canvas.Image(), { 255, 255, 255 }), 641 * 545);
}

void TestImageCanvas::arcRunsCounterClockwise_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<double>("drawnAt");
    QTest::addColumn<double>("emptyAt");
    const double pi = std::numbers::pi;
    // Angles are in radians, and the arc runs counter-clockwise from start to end. From 5.4978 to
    // 0.7854 it crosses angle 0; swapping them gives the other three quarters, through π.
    QTest::newRow("start above end passes through zero") << 5.4978f << 0.7854f << 0.0 << pi;
    QTest::newRow("start below end keeps away from zero") << 0.7854f << 5.4978f << pi << 0.0;
    QTest::newRow("wrapped start runs up to straight up")
        << 0.0001f << 1.5708f << pi / 4 << -pi / 4;
    QTest::newRow("lower half, left to right") << 3.5f << 6.0f << 3 * pi / 2 << pi / 2;
}

void TestImageCanvas::arcRunsCounterClockwise()
{
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(double, drawnAt);
    QFETCH(double, emptyAt);
    ImageCanvas canvas = MainCanvas();
    canvas.DrawArc(4800, 4000, 1500, BowBlue, start, end);
    // User y grows upwards, so OnCircle's angle π/2 is straight up on the canvas.
    const QPointF on = OnCircle(4800, 4000, 1500, drawnAt);
    const QPointF off = OnCircle(4800, 4000, 1500, emptyAt);
    // The drawn point must have the colour within 1 pixel. The empty point must lack it over a
    // wider 3-pixel neighbourhood, so the arc's end does not just graze it.
    QVERIFY(ColourNear(canvas, on.x(), on.y(), 1, BowBlue));
    QVERIFY(!ColourNear(canvas, off.x(), off.y(), 3, BowBlue));
    // Only the arc: nothing towards the centre.
    QVERIFY(!ColourNear(canvas, 4800, 4000, 40, BowBlue));
}

void TestImageCanvas::arcNegativeAngleDrawsRadius_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<double>("radiusAt");
    QTest::addColumn<bool>("drawn");
    // Either angle given negative adds a radius from the centre at the angle's absolute value. A
    // negative end of -0.2618 therefore draws the radius at 0.2618 and nothing at -0.2618.
    QTest::newRow("negative end: radius at its absolute value")
        << 4.4506f << -0.2618f << 0.2618 << true;
    QTest::newRow("negative end: none at the negative angle")
        << 4.4506f << -0.2618f << -0.2618 << false;
    QTest::newRow("negative start: radius at its absolute value") << -0.5f << 2.0f << 0.5 << true;
    QTest::newRow("positive angles: no radius") << 4.4506f << 0.2618f << 0.2618 << false;
}

void TestImageCanvas::arcNegativeAngleDrawsRadius()
{
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(double, radiusAt);
    QFETCH(bool, drawn);
    ImageCanvas canvas = MainCanvas();
    canvas.DrawArc(4800, 4000, 1500, BowBlue, start, end);
    // The arc runs counter-clockwise from |start| to |end| either way.
    const QPointF onArc = OnCircle(4800, 4000, 1500, std::abs(end));
    QVERIFY(ColourNear(canvas, onArc.x(), onArc.y(), 1, BowBlue));
    // The radius is sampled at a quarter, a half and three quarters of the way out from the
    // centre.
    for (const double f : { 0.25, 0.5, 0.75 }) {
        const QPointF p = OnCircle(4800, 4000, 1500, radiusAt, f);
        QCOMPARE(ColourNear(canvas, p.x(), p.y(), 1, BowBlue), drawn);
    }
}

void TestImageCanvas::ellipseAspect_data()
{
    QTest::addColumn<float>("aspect");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("circle") << 1.0f << 200.0 << 200.0;
    // Aspect is the vertical radius over the horizontal one. At 3.5 the 100-pixel radius stays
    // upright and is 100 / 3.5 ≈ 28.6 pixels across, so the outline is about 57 pixels wide.
    QTest::newRow("body aspect 3.5: r vertical, r / 3.5 across") << 3.5f << 200 / 3.5 << 200.0;
}

void TestImageCanvas::ellipseAspect()
{
    QFETCH(float, aspect);
    QFETCH(double, width);
    QFETCH(double, height);
    ImageCanvas canvas = MainCanvas();
    canvas.FillMode = Fill::Transparent;
    canvas.DrawEllipse(4800, 4000, 1500, Black, aspect); // r = 100 logical pixels
    QVERIFY(ColourNear(canvas, 4800, 4000 + 1500, 1, Black));
    QVERIFY(ColourNear(canvas, 4800, 4000 - 1500, 1, Black));
    QVERIFY(ColourNear(canvas, 4800 + 1500 / aspect, 4000, 1, Black));
    // The point one radius to the right lies on the outline only for the circle. At aspect 3.5 the
    // outline is much narrower.
    QCOMPARE(ColourNear(canvas, 4800 + 1500, 4000, 2, Black), aspect == 1);
    const QRect bounds = PaintedBounds(canvas.Image(), Black);
    // The painted bounds may differ from the ideal size by up to 2 pixels for the pen and
    // rounding.
    QVERIFY2(std::abs(bounds.width() - width) <= 2, qPrintable(QString::number(bounds.width())));
    QVERIFY2(std::abs(bounds.height() - height) <= 2, qPrintable(QString::number(bounds.height())));
}

void TestImageCanvas::fillModes_data()
{
    QTest::addColumn<bool>("ellipse");
    QTest::addColumn<bool>("solid");
    QTest::newRow("box, solid fill") << false << true;
    QTest::newRow("box, transparent") << false << false;
    QTest::newRow("ellipse, solid fill") << true << true;
    QTest::newRow("ellipse, transparent") << true << false;
}

void TestImageCanvas::fillModes()
{
    QFETCH(bool, ellipse);
    QFETCH(bool, solid);
    ImageCanvas canvas = MainCanvas();
    // A meadow background, so a transparent inside shows as meadow rather than white.
    canvas.FillBox(0, 8175, 9615, 0, MeadowColour);
    canvas.FillMode = solid ? Fill::Solid : Fill::Transparent;
    canvas.FillColor = Green;
    if (ellipse)
        canvas.DrawEllipse(4800, 4000, 1500, Black, 1);
    else
        canvas.DrawBox(3300, 5500, 6300, 2500, Black);
    const Rgb inside = solid ? Green : MeadowColour;
    QCOMPARE(ColourAt(canvas, 4800, 4000), ToQRgb(inside));
    // (6000, 3400) lies 1200 right of and 600 below the centre. That is about 1342 units from it,
    // inside the 1500 circle, and also inside the box from 3300 to 6300 by 2500 to 5500.
    QCOMPARE(ColourAt(canvas, 4800 + 1200, 4000 - 600), ToQRgb(inside));
    QVERIFY(ColourNear(canvas, 4800 - 1500, 4000, 1, Black));
    QVERIFY(ColourNear(canvas, 4800, 4000 + 1500, 1, Black));
    // y = 5700 is above both the box's top and the circle's top at 5500, so it keeps the meadow
    // colour.
    QCOMPARE(ColourAt(canvas, 4800, 4000 + 1700), ToQRgb(MeadowColour));
}

void TestImageCanvas::fillBoxIgnoresFillSettings()
{
    ImageCanvas canvas = MainCanvas();
    canvas.FillMode = Fill::Transparent;
    canvas.FillColor = Green;
    canvas.FillBox(3300, 5500, 6300, 2500, BowBlue);
    // FillBox paints its own colour even with a transparent fill mode. The green fill colour
    // appears nowhere.
    QCOMPARE(ColourAt(canvas, 4800, 4000), ToQRgb(BowBlue));
    QCOMPARE(CountColour(canvas.Image(), Green), 0);
}

void TestImageCanvas::dotSizeFollowsPenWidth_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size"); // logical pixels; the design is 641 x 545
    QTest::addColumn<int>("side"); // device pixels
    // 1731 / 641 ≈ 2.7. The expected side is about pen width × zoom × density, rounded and at
    // least one. For example, 3 × 2.7 = 8.1 gives 8, 1 × 1.5 gives 2, and 1 × 0.6 stays 1.
    const QSize design(641, 545), uhd(1731, 1472); // a 3840 x 2160 screen: zoom 2.7
    QTest::newRow("width 1 is one pixel") << 1 << qreal(1) << design << 1;
    QTest::newRow("width 2 is 2 x 2") << 2 << qreal(1) << design << 2;
    QTest::newRow("width 3 is 3 x 3") << 3 << qreal(1) << design << 3;
    QTest::newRow("width 2 at double density") << 2 << qreal(2) << design << 4;
    QTest::newRow("width 1 at zoom 2.7 is 3 x 3") << 1 << qreal(1) << uhd << 3;
    QTest::newRow("width 3 at zoom 2.7 is 8 x 8") << 3 << qreal(1) << uhd << 8;
    QTest::newRow("width 1 at zoom 1.35, double density") << 1 << qreal(2) << QSize(865, 736) << 3;
    QTest::newRow("width 1 at density 1.5 rounds to 2") << 1 << qreal(1.5) << design << 2;
    QTest::newRow("width 1 at zoom 0.6 stays one pixel") << 1 << qreal(1) << QSize(385, 327) << 1;
}

void TestImageCanvas::dotSizeFollowsPenWidth()
{
    QFETCH(int, penWidth);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QFETCH(int, side);
    ImageCanvas canvas = MainCanvas(ratio);
    canvas.Resize(size.width(), size.height(), ratio);
    canvas.PenWidth = penWidth;
    // 4807.5 / 15 = 320.5 across, and (8175 − 4012.5) / 15 = 277.5 down. The dot is thus centred
    // on a logical pixel and rounding does not favour a neighbour.
    canvas.SetPoint(4807.5, 4012.5, Black);
    const QRect bounds = PaintedBounds(canvas.Image(), Black);
    QCOMPARE(bounds.size(), QSize(side, side));
    // The black count equals side squared and the bounds are side by side, so the dot is a solid
    // square of exact black.
    QCOMPARE(CountColour(canvas.Image(), Black), side * side);
    QVERIFY(bounds.contains(DevicePixel(canvas, 4807.5, 4012.5)));
}

// A level line across the canvas is as many device pixels thick as a dot is wide, dashed or
// not, at every zoom: the picture of a large screen is the designed one, larger.
void TestImageCanvas::lineWidthFollowsTheZoom_data()
{
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("dashed");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("thickness");
    const QSize design(641, 545), uhd(1731, 1472);
    QTest::newRow("width 1 as designed") << 1 << false << qreal(1) << design << 1;
    QTest::newRow("width 3 as designed") << 3 << false << qreal(1) << design << 3;
    QTest::newRow("width 1 at zoom 2.7") << 1 << false << qreal(1) << uhd << 3;
    QTest::newRow("width 2 at zoom 2.7") << 2 << false << qreal(1) << uhd << 5;
    QTest::newRow("width 3 at zoom 2.7") << 3 << false << qreal(1) << uhd << 8;
    QTest::newRow("dashed, width 1 at zoom 2.7") << 1 << true << qreal(1) << uhd << 3;
    QTest::newRow("width 1 at zoom 1.35, double density")
        << 1 << false << qreal(2) << QSize(865, 736) << 3;
}

void TestImageCanvas::lineWidthFollowsTheZoom()
{
    QFETCH(int, penWidth);
    QFETCH(bool, dashed);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);
    QFETCH(int, thickness);
    ImageCanvas canvas = MainCanvas(ratio);
    canvas.Resize(size.width(), size.height(), ratio);
    canvas.PenWidth = penWidth;
    canvas.DashStyle = dashed ? Dash::Dashed : Dash::Solid;
    // y = 4012.5 is the middle of logical row 277, so the thickness does not split across two
    // rows.
    canvas.DrawLine(1000, 4012.5, 8000, 4012.5, Black);
    const QImage& image = canvas.Image();
    const QRect bounds = PaintedBounds(image, Black);
    QCOMPARE(bounds.height(), thickness);
    // The dashes and gaps grow with the picture: as many along the line at every zoom.
    int dashes = 0;
    bool last = false;
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
        const bool ink = image.pixel(x, bounds.center().y()) == ToQRgb(Black);
        // Each change from no ink to ink along the middle row starts one dash, so a solid line
        // counts 1.
        dashes += ink && !last;
        last = ink;
    }
    if (!dashed) {
        QCOMPARE(dashes, 1);
        return;
    }
    // A dash of 6 widths of the design and a gap of 4, zoomed.
    const double zoom = size.width() / 641.0;
    // The line is 7000 / 15 ≈ 466.7 logical pixels long and one period is 10 pen widths; the zoom
    // cancels out. For width 1 at zoom 2.7 this gives about 46.7 periods, and one is allowed
    // either way.
    const double periods = (7000.0 / 15 * zoom) / (10.0 * penWidth * zoom);
    QVERIFY2(std::abs(dashes - periods) <= 1, qPrintable(QString::number(dashes)));
}

void TestImageCanvas::newPictureShowsWhatWasDrawn_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("twice the size") << QSize(1282, 1090) << qreal(1);
    QTest::newRow("double density") << QSize(641, 545) << qreal(2);
    QTest::newRow("a 3840 x 2160 screen") << QSize(1731, 1472) << qreal(1);
    QTest::newRow("smaller, density 1.5") << QSize(481, 409) << qreal(1.5);
}

// At a new size or density the picture shows all that was drawn since the clear, as if it
// had been drawn there; and the next redraw goes on from it as on any picture.
void TestImageCanvas::newPictureShowsWhatWasDrawn()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    ImageCanvas changed = MainCanvas();
    DrawALesson(changed);
    // The green construction shows that the lesson was drawn before the resize.
    QVERIFY(CountColour(changed.Image(), Green) > 0);
    // Resize returns true when it rebuilt the picture from the calls it kept. The test below shows
    // false once there are too many calls.
    QVERIFY(changed.Resize(size.width(), size.height(), ratio));
    ImageCanvas drawnThere = MainCanvas();
    drawnThere.Resize(size.width(), size.height(), ratio);
    DrawALesson(drawnThere);
    // A canvas resized after drawing must match, pixel for pixel, one that was resized first and
    // drew afterwards.
    QVERIFY(changed.Image() == drawnThere.Image());
    for (ImageCanvas* canvas : { &changed, &drawnThere }) {
        SceneState s = StartState();
        s.TargetX = 7000;
        // The target is moved, so this redraw differs from the lesson's scene. Drawing the scene
        // over the picture must leave none of the construction's green.
        DrawScene(*canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
        canvas->SetPoint(3000, 3000, Black);
    }
    QVERIFY(changed.Image() == drawnThere.Image());
    QCOMPARE(CountColour(changed.Image(), Green), 0);
}

// Past what the canvas keeps, the new picture is white and the caller is told to redraw.
void TestImageCanvas::tooManyCallsLeaveTheRedrawToTheCaller()
{
    ImageCanvas canvas = MainCanvas();
    // 2 × MaxCalls + 1 dots, more than the canvas keeps, spread as i % 9000 across and i / 9000
    // up.
    for (std::size_t i = 0; i <= 2 * PictureCalls::MaxCalls; ++i)
        canvas.SetPoint(static_cast<float>(i % 9000), static_cast<float>(i / 9000), Black);
    QVERIFY(!canvas.Resize(700, 595, 1));
    QCOMPARE(CountColour(canvas.Image(), Black), 0);
    // Clearing starts a new list of calls, so the one dot is kept. It is replayed even though 641
    // by 545 is the canvas's design size.
    canvas.ClearCanvas();
    canvas.SetPoint(4000, 4000, Black);
    QVERIFY(canvas.Resize(641, 545, 1));
    QCOMPARE(CountColour(canvas.Image(), Black), 1);
}

void TestImageCanvas::dashedLineHasGaps()
{
    ImageCanvas canvas = MainCanvas();
    canvas.DashStyle = Dash::Dashed;
    canvas.DrawLine(1500, 4000, 8000, 4000, Black);
    // Only the row matters here; x = 0 just gives a point whose device row is the line's.
    const int y = DevicePixel(canvas, 0, 4000).y();
    int inked = 0, switches = 0;
    bool last = false;
    // The line spans logical columns 100 to about 533, so these 432 columns all lie on it.
    for (int x = 101; x < 533; ++x) {
        const bool ink = canvas.Image().pixel(x, y) == ToQRgb(Black);
        inked += ink;
        switches += ink != last;
        last = ink;
    }
    // At least 60 switches, about 30 dashes. The inked share lies between a half and three
    // quarters, which holds a dash of 6 against a gap of 4.
    QVERIFY2(switches >= 60, qPrintable(QString::number(switches)));
    QVERIFY(inked > 432 / 2 && inked < 432 * 3 / 4);
}

void TestImageCanvas::highDensityDrawsFinerPixels()
{
    // A steep line drawn at twice the density steps one device pixel per row; an upscaled
    // picture would step two pixels every second row.
    ImageCanvas canvas = MainCanvas(2);
    QCOMPARE(canvas.Image().size(), QSize(1282, 1090));
    // At ratio 2 the image has twice the pixels each way and carries Qt's device pixel ratio of 2.
    QCOMPARE(canvas.Image().devicePixelRatio(), 2.0);
    // The line rises 6000 units over 6000 across, one device pixel across per row at this density.
    canvas.DrawLine(1500, 7000, 7500, 1000, Black);
    const QImage& image = canvas.Image();
    int rows = 0, steps = 0, lastLeft = -1;
    for (int y = 200; y < 900; ++y) {
        // The first black pixel from the left in each row. A row whose first black pixel moved
        // counts as a step.
        int left = 0;
        while (left < image.width() && image.pixel(left, y) != ToQRgb(Black))
            ++left;
        QVERIFY(left < image.width());
        steps += lastLeft >= 0 && left != lastLeft;
        lastLeft = left;
        ++rows;
    }
    QVERIFY2(steps > rows * 3 / 4, qPrintable(QString("%1 of %2").arg(steps).arg(rows)));
}

void TestImageCanvas::highDensityShowsTheSamePicture()
{
    ImageCanvas single = MainCanvas(1);
    // The canvas is made at density 3 and then set to 2. It must end up the same size as a canvas
    // made at 2.
    ImageCanvas twice = MainCanvas(3);
    twice.SetDevicePixelRatio(2);
    QCOMPARE(twice.Image().size(), QSize(1282, 1090));
    for (ImageCanvas* canvas : { &single, &twice }) {
        SceneState s = StartState();
        DrawScene(*canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
    }
    // Wherever the picture is one colour over a 3 x 3 block, the denser one shows it too.
    const QImage& a = single.Image();
    const QImage& b = twice.Image();
    int compared = 0;
    // The loop visits logical pixels at odd coordinates, each the centre of a 3 by 3 block. At
    // ratio 2, device pixel (2x + 1, 2y + 1) lies in logical pixel (x, y).
    for (int y = 1; y + 1 < a.height(); y += 2) {
        for (int x = 1; x + 1 < a.width(); x += 2) {
            bool uniform = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx)
                    uniform = uniform && a.pixel(x + dx, y + dy) == a.pixel(x, y);
            }
            if (!uniform)
                continue;
            ++compared;
            QVERIFY2(b.pixel(2 * x + 1, 2 * y + 1) == a.pixel(x, y),
                qPrintable(QString("logical pixel %1, %2").arg(x).arg(y)));
        }
    }
    // More than 30000 of the roughly 320 × 272 block centres must be uniform, so most of the
    // picture is compared.
    QVERIFY2(compared > 30000, qPrintable(QString::number(compared)));
    // Two points of the start scene, given in user units, must keep the scene's colours at double
    // density.
    QCOMPARE(ColourAt(twice, 505, 1080), ToQRgb(ArcherYellow));
    QCOMPARE(ColourAt(twice, 945, 1125), ToQRgb(Magenta));
}

void TestImageCanvas::eraseByRedrawLeavesNoTrace_data()
{
    QTest::addColumn<int>("stroke");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width"); // logical pixels; the design is 641
    // The names follow the stroke numbers 0 to 7 of the test's switch.
    const char* names[] = { "line, width 1", "line, width 3", "dashed line", "bow arc, width 2",
        "arc with radius", "ellipse outline", "box outline", "dot, width 3" };
    for (const auto& [ratio, width] :
        { std::pair(1.0, 641), std::pair(2.0, 641), std::pair(1.0, 1731), std::pair(1.5, 961) }) {
        for (int stroke = 0; stroke < 8; ++stroke) {
            QTest::addRow("%s at ratio %g, %d wide", names[stroke], ratio, width)
                << stroke << ratio << width;
        }
    }
}

void TestImageCanvas::eraseByRedrawLeavesNoTrace()
{
    QFETCH(int, stroke);
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    ImageCanvas canvas = MainCanvas(ratio);
    // The height keeps the design's proportion. For example, 961 × 545 / 641 = 817 in integer
    // division.
    canvas.Resize(width, width * 545 / 641, ratio);
    canvas.FillBox(0, 8175, 9615, 0, MeadowColour);
    canvas.FillMode = Fill::Transparent;
    // The settings a stroke sets stay on the canvas, so the black and the yellow drawing run with
    // the same settings and differ only in colour. No black pixel may remain, so the second stroke
    // must touch every pixel of the first.
    const auto draw = [&](Rgb colour) {
        switch (stroke) {
        case 0:
            canvas.PenWidth = 1;
            canvas.DrawLine(505, 1080, 640, 1095, colour);
            break;
        case 1:
            canvas.PenWidth = 3;
            canvas.DrawLine(1000, 800, 5213.7f, 6123.4f, colour);
            break;
        case 2:
            canvas.DashStyle = Dash::Dashed;
            canvas.DrawLine(123.4f, 7000, 9000, 2345.6f, colour);
            break;
        case 3:
            canvas.PenWidth = 2;
            canvas.DrawArc(539.31f, 559.32f, 600, colour, 0.0001f, 1.5708f);
            break;
        case 4:
            canvas.PenWidth = 2;
            canvas.DrawArc(4000, 4000, 600, colour, 4.4506f, -0.2618f);
            break;
        case 5:
            canvas.DrawEllipse(505, 1080, 300, colour, 3.5f);
            break;
        case 6:
            canvas.DrawBox(1234.5f, 2345.6f, 3456.7f, 4567.8f, colour);
            break;
        default:
            canvas.PenWidth = 3;
            canvas.SetPoint(4321, 1234, colour);
        }
    };
    draw(Black);
    QVERIFY(CountColour(canvas.Image(), Black) > 0);
    draw(ArcherYellow);
    QCOMPARE(CountColour(canvas.Image(), Black), 0);
    QVERIFY(CountColour(canvas.Image(), ArcherYellow) > 0);
}

void TestImageCanvas::changeListenerCoversTheStroke()
{
    ImageCanvas canvas = MainCanvas();
    QRect changed;
    // Areas arrive in logical pixels. Their union is every part of the picture reported changed.
    canvas.SetChangeListener([&](const QRect& area) { changed |= area; });
    canvas.PenWidth = 3;
    canvas.DrawLine(1500, 4500, 3000, 3000, Black); // logical pixels (100, 245) to (200, 345)
    QVERIFY(changed.contains(QRect(QPoint(100, 245), QPoint(200, 345))));
    // The union may exceed the line's 100 by 100 box only by the pen and a few pixels, well under
    // 120.
    QVERIFY(changed.width() < 120 && changed.height() < 120);
    changed = QRect();
    // A line with huge ends is reported only where it meets the picture: columns 0 to 640.
    canvas.DrawLine(-1e30f, 4500, 1e30f, 4500, Black);
    QCOMPARE(changed.left(), 0);
    QCOMPARE(changed.right(), 640);
    canvas.ClearCanvas();
    // Clearing reports the whole picture, 641 by 545.
    QCOMPARE(changed, QRect(0, 0, 641, 545));
}

// A call handed on from another canvas carries the settings in force there: it is painted in
// those, whatever the receiving canvas's own settings say.
void TestImageCanvas::callPaintsInItsOwnSettings()
{
    ImageCanvas direct = MainCanvas(2);
    direct.PenWidth = 3;
    direct.DashStyle = Dash::Dashed;
    direct.FillMode = Fill::Solid;
    direct.FillColor = Magenta;
    direct.DrawBox(1000, 7000, 5000, 3000, Black);
    direct.DrawLine(500, 500, 9000, 7500, BowBlue);
    direct.FillMode = Fill::Transparent;
    direct.DrawCircle(7000, 2000, 900, TargetRed);

    ImageCanvas handedOn = MainCanvas(2);
    handedOn.PenWidth = 1;
    handedOn.DashStyle = Dash::Solid;
    // Settings in the order pen width, dash, fill mode, fill colour, the same as those `direct`
    // drew with. handedOn's own settings, pen 1 and solid, differ from these.
    const CanvasSettings dashed { 3, Dash::Dashed, Fill::Solid, Magenta };
    const CanvasSettings hollow { 3, Dash::Dashed, Fill::Transparent, Magenta };
    handedOn.Draw({ DrawCall::Op::Box, { 1000, 7000, 5000, 3000 }, Black, dashed });
    handedOn.Draw({ DrawCall::Op::Line, { 500, 500, 9000, 7500 }, BowBlue, dashed });
    // DrawCircle on `direct` is matched by an ellipse with aspect 1.
    handedOn.Draw({ DrawCall::Op::Ellipse, { 7000, 2000, 900, 1 }, TargetRed, hollow });

    // The magenta fill must show, so the comparison covers filled shapes too.
    QVERIFY(CountColour(direct.Image(), Magenta) > 0);
    QCOMPARE(handedOn.Image(), direct.Image());
}

void TestImageCanvas::firstFrameIsThePictureToBeMade_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("straight");
    QTest::addColumn<bool>("lesson"); // else a box and a line on white
    QTest::newRow("designed size") << QSize(641, 545) << qreal(1) << true << true;
    // A canvas of 1097 by 932 is the design's shape scaled up, as the main window gets when fitted
    // to that screen.
    QTest::newRow("fitted to 1920 x 1080") << QSize(1097, 932) << qreal(1) << true << true;
    QTest::newRow("fitted to 3840 x 2160") << QSize(2194, 1865) << qreal(1) << true << true;
    QTest::newRow("double density") << QSize(641, 545) << qreal(2) << true << true;
    QTest::newRow("white around a box") << QSize(1097, 932) << qreal(1) << true << false;
    QTest::newRow("white around a box, double density")
        << QSize(641, 545) << qreal(2) << true << false;
    QTest::newRow("density 1.5: the picture is made and copied")
        << QSize(481, 409) << qreal(1.5) << false << true;
}

// Before its picture is made, a canvas paints a window's first frame straight from the calls
// it was given: the same pixels as the picture made from them afterwards, only in the part
// asked for. Once the picture is made, the window copies it.
void TestImageCanvas::firstFrameIsThePictureToBeMade()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(bool, straight);
    QFETCH(bool, lesson);
    ImageCanvas canvas = MainCanvas();
    canvas.Resize(size.width(), size.height(), ratio);
    if (lesson) {
        DrawALesson(canvas);
    } else {
        canvas.ClearCanvas();
        canvas.PenWidth = 3;
        canvas.FillBox(1000, 7000.5f, 3000.3f, 4000, Green);
        canvas.DrawLine(500, 500, 9000, 7500, Black);
    }
    // Wild calls are painted as the picture would take them: skipped or cut down.
    canvas.DrawLine(-1e30f, 4500, 1e30f, 4600, Black);
    canvas.DrawCircle(std::nanf(""), 3000, 20, Black);
    canvas.SetPoint(1e30f, 1e30f, Black);
    const QColor unpainted(1, 2, 3);
    // The window's image has the device size rounded up. For example, 481 × 1.5 = 721.5 gives 722
    // columns.
    QImage shown(qCeil(size.width() * ratio), qCeil(size.height() * ratio), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    // The unlikely colour (1, 2, 3) marks every pixel that PaintUnmade leaves alone.
    shown.fill(unpainted);
    // Two parts of the window: the left half and a strip along the bottom.
    const QRect left(0, 0, size.width() / 2, size.height());
    const QRect bottom(0, size.height() - 40, size.width(), 40);
    bool painted = false;
    {
        QPainter painter(&shown);
        // The painter belongs to this block and ends with it, so painting is finished before
        // `shown` is read.
        painted = canvas.PaintUnmade(painter, QRegion(left) + QRegion(bottom));
    }
    // At density 1.5 nothing is painted straight from the calls. The picture is made and copied
    // instead, so the rest of the test does not apply.
    QCOMPARE(painted, straight);
    if (!straight)
        return;
    // Image() makes the picture from the calls. Converting it to RGB32 makes its pixels compare
    // directly with `shown`.
    const QImage picture = canvas.Image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), shown.size());
    QVERIFY(CountColour(picture, Green) > 0);
    // A lesson's scene covers all the white, while the box and line on white leave some.
    QCOMPARE(CountColour(picture, Rgb { 255, 255, 255 }) > 0, !lesson);
    qint64 differ = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Device pixels map to logical ones by flooring. For example, at ratio 2 device (5, 7)
            // lies in logical (2, 3).
            const QPoint logical(qFloor(x / ratio), qFloor(y / ratio));
            if (left.contains(logical) || bottom.contains(logical))
                differ += shown.pixel(x, y) != picture.pixel(x, y);
            else
                outside += shown.pixelColor(x, y) != unpainted;
        }
    }
    QCOMPARE(differ, 0);
    QCOMPARE(outside, 0);
    QImage again(shown.size(), QImage::Format_RGB32);
    again.setDevicePixelRatio(ratio);
    QPainter painter(&again);
    // Once Image() has made the picture, PaintUnmade paints nothing and returns false, leaving the
    // window to copy the picture.
    QVERIFY(!canvas.PaintUnmade(painter, QRegion(left)));
}

void TestImageCanvas::textStandsOnItsAnchor_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("left end") << int(TextAlign::Left) << qreal(1) << qreal(1);
    QTest::newRow("middle") << int(TextAlign::Centre) << qreal(1) << qreal(1);
    QTest::newRow("right end") << int(TextAlign::Right) << qreal(1) << qreal(1);
    QTest::newRow("right end, twice the size") << int(TextAlign::Right) << qreal(2) << qreal(1);
    QTest::newRow("middle, double density") << int(TextAlign::Centre) << qreal(1) << qreal(2);
}

// A text's ink starts, ends or is centred at its anchor across, stands on the anchor's
// baseline (only the comma reaches under it), and is as tall as its size says: twelve
// pixels of the design, zoomed with the canvas.
void TestImageCanvas::textStandsOnItsAnchor()
{
    QFETCH(int, align);
    QFETCH(qreal, zoom);
    QFETCH(qreal, ratio);
    ImageCanvas canvas = MainCanvas();
    // The zoom sets the logical size, for example 641 × 2 = 1282. The ratio then sets the density.
    canvas.Resize(qRound(641 * zoom), qRound(545 * zoom), ratio);
    canvas.ClearCanvas();
    canvas.DrawText(
        4800, 4005, "29,16 m", MarkFamily, MarkTextSize, static_cast<TextAlign>(align), Black);
    const QRect ink = InkBounds(canvas.Image());
    const QPoint anchor = DevicePixel(canvas, 4800, 4005);
    // The size in user units divided by 15 gives logical pixels. Times the zoom and the density it
    // gives device pixels.
    const double em = MarkTextSize / 15.0 * zoom * ratio; // device pixels
    const double slack = 1.5 * ratio;
    switch (static_cast<TextAlign>(align)) {
    case TextAlign::Left:
        QVERIFY(std::abs(ink.left() - anchor.x()) <= slack);
        break;
    case TextAlign::Centre:
        QVERIFY(std::abs(ink.center().x() - anchor.x()) <= slack);
        break;
    case TextAlign::Right:
        // ink.right() is the last inked column, so the column after it is where a right-aligned
        // text ends.
        QVERIFY(std::abs(ink.right() + 1 - anchor.x()) <= slack);
        break;
    }
    // The digits' height is about 0.7 of the size; "29,16 m" runs about 3.6 sizes.
    QVERIFY2(std::abs(anchor.y() - ink.top() - 0.72 * em) <= 0.1 * em + 1,
        qPrintable(QString("digits %1 pixels tall at %2").arg(anchor.y() - ink.top()).arg(em)));
    // The ink reaches below the baseline, for the comma, but by at most a quarter of the size.
    QVERIFY(ink.bottom() > anchor.y() && ink.bottom() <= anchor.y() + 0.25 * em);
    QVERIFY2(std::abs(ink.width() - 3.6 * em) <= 0.25 * em,
        qPrintable(QString("%1 pixels wide at %2").arg(ink.width()).arg(em)));
}

void TestImageCanvas::changeListenerCoversTheText_data()
{
    QTest::addColumn<bool>("made");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("picture still to be made: the call is held") << false << qreal(1);
    QTest::newRow("picture made: painted at once") << true << qreal(1);
    QTest::newRow("painted at once, double density") << true << qreal(2);
}

// The part of the picture reported changed holds all of a text's ink, and not much more:
// the window repaints the text whole, whether it is painted at once or held for later.
void TestImageCanvas::changeListenerCoversTheText()
{
    QFETCH(bool, made);
    QFETCH(qreal, ratio);
    ImageCanvas canvas = MainCanvas(ratio);
    // Asking for the image makes the picture first, so the texts are painted at once rather than
    // held.
    if (made)
        canvas.Image();
    QRect changed;
    canvas.SetChangeListener([&](const QRect& area) { changed |= area; });
    for (const TextAlign align : { TextAlign::Left, TextAlign::Centre, TextAlign::Right })
        canvas.DrawText(4800, 4000, "1.234,5 m", MarkFamily, MarkTextSize, align, Black);
    const QRect ink = InkBounds(canvas.Image());
    // The ink bounds are in device pixels. Dividing by the ratio and flooring gives the logical
    // pixels the listener reports in.
    const QRect logicalInk(QPoint(qFloor(ink.left() / ratio), qFloor(ink.top() / ratio)),
        QPoint(qFloor(ink.right() / ratio), qFloor(ink.bottom() / ratio)));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(changed.contains(logicalInk),
        qPrintable(QString("ink (%1, %2)-(%3, %4) outside the change (%5, %6)-(%7, %8)")
                       .arg(logicalInk.left())
                       .arg(logicalInk.top())
                       .arg(logicalInk.right())
                       .arg(logicalInk.bottom())
                       .arg(changed.left())
                       .arg(changed.top())
                       .arg(changed.right())
                       .arg(changed.bottom())));
    QVERIFY(
        changed.width() < logicalInk.width() + 20 && changed.height() < logicalInk.height() + 20);
}

void TestImageCanvas::wildTextPaintsNothing_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("size");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("anchor no number") << std::nanf("") << 4000.f << MarkTextSize;
    QTest::newRow("anchor infinite") << inf << 4000.f << MarkTextSize;
    QTest::newRow("anchor far away") << 1e30f << -1e30f << MarkTextSize;
    // 9625 is 10 units past the right edge at 9615, less than one logical pixel of 15 units. The
    // left-aligned text therefore starts just off the picture.
    QTest::newRow("just past the right edge") << 9625.f << 4000.f << MarkTextSize;
    QTest::newRow("size no number") << 4800.f << 4000.f << std::nanf("");
    QTest::newRow("size beyond any screen") << 4800.f << 4000.f << 1e30f;
}

// Text from wild coordinates or sizes is skipped, quickly and without a crash; so is text
// that would stand wholly off the picture.
void TestImageCanvas::wildTextPaintsNothing()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, size);
    // Both the held and the painted-at-once ways must leave the picture blank.
    for (const bool made : { false, true }) {
        ImageCanvas canvas = MainCanvas();
        if (made)
            canvas.Image();
        canvas.ClearCanvas();
        canvas.DrawText(x, y, "61,11 m", MarkFamily, size, TextAlign::Left, Black);
        QVERIFY(InkBounds(canvas.Image()).isEmpty());
    }
}

void TestImageCanvas::markStaysWholeAtTheEdge_data()
{
    QTest::addColumn<float>("endX");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("came down by the right edge") << 9415.f << qreal(1);
    QTest::newRow("came down by the right edge, double density") << 9415.f << qreal(2);
    QTest::newRow("left the field at the right edge") << 9615.f << qreal(1);
    QTest::newRow("came down by the left edge") << 150.f << qreal(1);
}

// A trail that ended by the canvas's edge has its distance written whole on the canvas, as
// wide as the same text written in the open, and the ink stops short of the edge.
void TestImageCanvas::markStaysWholeAtTheEdge()
{
    QFETCH(float, endX);
    QFETCH(qreal, ratio);
    SceneState s = StartState();
    FlightTrail trail;
    // An ended trail that lands on the ground at endX, with its apex mid-canvas.
    trail.Ended = true;
    trail.ApexX = 4800;
    trail.ApexY = 6000;
    trail.EndX = endX;
    trail.EndY = 0;
    ImageCanvas canvas = MainCanvas(ratio);
    canvas.ClearCanvas();
    DrawTrailMarks(canvas, s, trail, Black, true);
    const QImage& image = canvas.Image();
    // The label lies within a few lines of the ground, beside the cross; the cross itself,
    // three pixels each way, is left out.
    const QPoint end = DevicePixel(canvas, endX, 0);
    // The cross is left out 4 logical pixels each way. The label is sought within 40 logical
    // pixels of the bottom, both scaled to device pixels.
    const int cross = qCeil(4 * ratio), band = qCeil(40 * ratio);
    QRect labelInk;
    // The ink is gathered from the bottom band on either side of the cross, so the label is found
    // wherever it stands.
    for (const QRect& side :
        { QRect(QPoint(0, image.height() - band), QPoint(end.x() - cross, image.height() - 1)),
            QRect(QPoint(end.x() + cross, image.height() - band),
                QPoint(image.width() - 1, image.height() - 1)) })
        labelInk |= InkBounds(image, side);
    // The label is the same text the marks write, the distance endX × MetresPerUnit, written on a
    // blank canvas for comparison.
    const std::string text = EndLabel(endX * trail.MetresPerUnit);
    const QRect open = InkOfText(text, ratio);
    QVERIFY(!labelInk.isEmpty());
    // Within a pixel of the open text's width, so the label at the edge is neither squeezed nor
    // cut.
    QVERIFY2(std::abs(labelInk.width() - open.width()) <= 1,
        qPrintable(QString("\"%1\" is %2 pixels wide at the edge, %3 in the open")
                       .arg(QString::fromStdString(text))
                       .arg(labelInk.width())
                       .arg(open.width())));
    // The ink touches neither the first nor the last column of the picture.
    QVERIFY(labelInk.left() > 0 && labelInk.right() < image.width() - 1);
}

QTEST_MAIN(TestImageCanvas)
#include "tst_imagecanvas.moc"
