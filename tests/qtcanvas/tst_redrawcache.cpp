// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The canvas holds back the calls of a redraw that repeat the last one and lays down the picture
// they leave from a kept one. These tests drive two canvases with the same calls, one holding
// back and one painting everything (the plain canvas), along the roads of the program, and
// compare the two pictures byte for byte after every frame. They also check that the first
// canvas reports every pixel that changed.

#include "draw/Celebrate.h"
#include "draw/Palette.h"
#include "scene/Catalogue.h"
#include "support/LessonDriver.h"
#include "support/Twins.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <utility>

namespace {

// The lesson on the twin canvases, started as the program starts it.
struct Program : LessonDriver {
    Twins& t;

    explicit Program(Twins& twins)
        : LessonDriver(&twins.canvas)
        , t(twins)
    { }

    // RESET, the two fields typed, ADJUST.
    void Aim(const char* angle, const char* speed = "20")
    {
        Press(Control::Command1);
        LessonDriver::Aim(angle, speed);
    }

    // SHOOT: a shot from home with the last aim, each step redrawn with its trail and compared
    // every checkEvery steps; a hit ends with the celebration.
    bool Shoot(int checkEvery)
    {
        int step = 0;
        bool same = true;
        // Between two steps, where the window handles events, the last step has been drawn
        // whole.
        onFlightStep = [&] {
            if (step++ > 0 && step % checkEvery == 0 && same)
                same = t.Same("a flight step");
        };
        Press(Control::Command2);
        onFlightStep = nullptr;
        return same && t.Same(Scene().Hit ? "the celebration" : "the end of a flight");
    }
};

// The start-up of the main window, as the program gives it, on the twin canvases.
bool StartUp(Twins& t)
{
    Program program(t);
    t.s = program.Scene();
    return t.Same("the scene at start-up");
}

} // namespace

class TestRedrawCache : public QObject {
    Q_OBJECT
private slots:
    void roadsOfTheProgram_data();
    void roadsOfTheProgram();
    void keptTrailsWithTheirMarks_data();
    void keptTrailsWithTheirMarks();
    void changedRatioAndScale();
    void backgroundsThatDepart();
    void strokesVanishAtTheNextRedraw();
    void manyStrokesOverTheBackground();
    void repeatsOfWholeFrames();
    void repeatOfAFrameRememberedInPart();
    void holdingBackTurnedOnAgain();
    void framesThatDifferInASetting();
    void scaleChangedWithinAFrame();
    void firstMoveOfADragRepaintsLittle_data();
    void firstMoveOfADragRepaintsLittle();
    void dotIsTheSquareAPainterFills_data();
    void dotIsTheSquareAPainterFills();
};

void TestRedrawCache::roadsOfTheProgram_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("ratio 1.5, dots painted") << 1.5;
}

// Start-up, aims at several angles, solutions drawn between redraws, flights with their
// trails (one a hit with its celebration) and drags of the target.
void TestRedrawCache::roadsOfTheProgram()
{
    QFETCH(qreal, ratio);
    Twins t(ratio);
    Program p(t);
    QVERIFY(t.Same("the scene at start-up"));
    for (const char* angle : { "45", "30", "-60", "120", "90.00023", "0", "45" }) {
        p.Aim(angle);
        QVERIFY(t.Same(angle));
    }
    p.Press(Control::Geometry);
    QVERIFY(t.Same("the geometry construction"));
    p.Press(Control::Command4);
    QVERIFY(t.Same("the construction after an aim"));
    p.Press(Control::Motion);
    QVERIFY(t.Same("the launch speed demonstration"));
    p.Aim("60", "25");
    p.Press(Control::VelocityDiagram);
    QVERIFY(t.Same("the velocity diagram"));
    p.Aim("45");
    QVERIFY(p.Shoot(1));
    // Aimed twice: the second frame repeats the first beyond what the flight repeated.
    p.Aim("60", "25");
    QVERIFY(t.Same("the aim after a flight"));
    p.Press(Control::Command4);
    QVERIFY(t.Same("the same aim again"));
    QVERIFY(p.Shoot(7));
    QVERIFY(p.Scene().Hit);
    // The target dragged about, each move redrawn.
    p.Down(p.Scene().TargetX, p.Scene().TargetY);
    for (const QPointF& to : { QPointF(6100, 2300), QPointF(700, 1200), QPointF(505, 700),
             QPointF(9600, 8100), QPointF(-50, 4000), QPointF(4000, 4000) }) {
        p.Move(static_cast<float>(to.x()), static_cast<float>(to.y()));
        QVERIFY(t.Same("a move of the target"));
    }
    p.Up(4000, 4000);
    QVERIFY(t.Same("the drop of the target"));
    QVERIFY(t.frames > 60);
}

void TestRedrawCache::keptTrailsWithTheirMarks_data()
{
    roadsOfTheProgram_data();
}

// Trails kept with the grid, in German: the marks' texts come and go with the redraws and
// move as the target is dragged past them, and every pixel they leave or take is laid down
// and reported as painting anew would.
void TestRedrawCache::keptTrailsWithTheirMarks()
{
    QFETCH(qreal, ratio);
    struct German {
        German() { SetLanguage("de"); }
        ~German() { SetLanguage("en"); }
    } german;
    Twins t(ratio);
    Program p(t);
    QVERIFY(t.Same("the scene at start-up"));
    p.Switch(LessonEvent::Kind::KeepTrails, true);
    p.Switch(LessonEvent::Kind::Grid, true);
    QVERIFY(t.Same("the grid"));
    for (const auto& [angle, speed] :
        { std::pair { "45", "20" }, { "80", "21" }, { "20", "35" } }) {
        p.Aim(angle, speed);
        QVERIFY(t.Same(angle));
        QVERIFY(p.Shoot(5));
    }
    p.Down(p.Scene().TargetX, p.Scene().TargetY);
    for (const QPointF& to : { QPointF(5100, 1700), QPointF(3140, 2100), QPointF(9400, 300) }) {
        p.Move(static_cast<float>(to.x()), static_cast<float>(to.y()));
        QVERIFY(t.Same("the target moved among the marks"));
    }
    p.Up(9400, 300);
    p.Press(Control::Command1);
    QVERIFY(t.Same("RESET: the last trail kept"));
}

// A new pixel ratio, another user scale and another scene size each change the background;
// the canvas paints the new one and keeps it in turn.
void TestRedrawCache::changedRatioAndScale()
{
    Twins t(1);
    Program p(t);
    QVERIFY(t.Same("the scene at start-up"));
    p.Aim("45");
    QVERIFY(t.Same("the aim"));
    // From here on the test redraws the scene as the aim left it.
    t.s = p.Scene();
    for (qreal ratio : { 2.0, 1.25, 1.0 }) {
        t.fast.SetDevicePixelRatio(ratio);
        t.plain.SetDevicePixelRatio(ratio);
        QVERIFY(t.Same("a new ratio"));
        for (int i = 0; i < 3; ++i) {
            t.s.TargetX += 400;
            t.Redraw();
            QVERIFY(t.Same("a redraw at the new ratio"));
        }
    }
    t.s.CanvasWidth = 6000;
    t.s.CanvasHeight = 5000;
    t.canvas.SetUserScale(0, t.s.CanvasHeight, t.s.CanvasWidth, 0);
    for (int i = 0; i < 3; ++i) {
        t.Redraw();
        QVERIFY(t.Same("a redraw of a smaller scene"));
    }
    t.s.CanvasWidth = 9615;
    t.s.CanvasHeight = 8175;
    t.Redraw();
    QVERIFY(t.Same("the wide background in the smaller scale"));
    t.canvas.SetUserScale(0, t.s.CanvasHeight, t.s.CanvasWidth, 0);
    t.Redraw();
    QVERIFY(t.Same("the first scale again"));
    t.Redraw();
    QVERIFY(t.Same("a repeat of it"));
}

// Runs that start like the background and end otherwise, or differ in a fill, a pen width or
// a colour; a clear alone; clears in a row; the picture read half way through a run.
void TestRedrawCache::backgroundsThatDepart()
{
    Twins t(2);
    QVERIFY(StartUp(t));
    t.canvas.ClearCanvas();
    QVERIFY(t.Same("a clear alone"));
    t.Redraw();
    QVERIFY(t.Same("the scene after a clear"));
    t.canvas.ClearCanvas();
    for (int k = 0; k < 10; ++k)
        t.canvas.FillBox(0, 8175 - 35.0f * k, 9615, 8140 - 35.0f * k, SkyColour(k));
    QVERIFY(t.Same("ten stripes, read"));
    t.canvas.FillBox(0, 3000, 9615, 0, MeadowColour);
    t.canvas.DrawLine(0, 0, 9615, 8175, Black);
    QVERIFY(t.Same("ten stripes and the meadow"));
    t.Redraw();
    QVERIFY(t.Same("the scene again"));
    t.canvas.PenWidth = 3;
    DrawBackground(t.canvas, t.s);
    t.canvas.PenWidth = 1;
    QVERIFY(t.Same("the background in pen width 3"));
    t.Redraw();
    t.Redraw();
    QVERIFY(t.Same("the scene twice"));
    t.canvas.ClearCanvas();
    t.canvas.ClearCanvas();
    t.Redraw();
    QVERIFY(t.Same("two clears and the scene"));
    DrawBackground(t.canvas, t.s);
    t.canvas.FillBox(100, 100, 900, 900, TargetRed);
    t.canvas.FillBox(0, 3000, 9615, 0, MeadowColour);
    QVERIFY(t.Same("the background and two more fills"));
    t.s.CanvasHeight = 8140;
    DrawBackground(t.canvas, t.s);
    QVERIFY(t.Same("a background one stripe lower"));
    t.s.CanvasHeight = 8175;
    t.Redraw();
    QVERIFY(t.Same("the first background again"));
    // A background of thin upright stripes is too busy to keep: it is painted every time.
    for (int frame = 0; frame < 2; ++frame) {
        t.canvas.ClearCanvas();
        for (int k = 0; k < 300; ++k)
            t.canvas.FillBox(30.0f * k, 8175, 30.0f * k + 10, 0, SkyColour(k % 156));
        t.canvas.DrawLine(0, 0, 9615, 8175, Black);
        QVERIFY(t.Same("a busy background"));
    }
    t.Redraw();
    QVERIFY(t.Same("the scene after the busy background"));
    // Boxes side by side, white between them: strokes across their borders are undone.
    for (int frame = 0; frame < 4; ++frame) {
        t.canvas.ClearCanvas();
        t.canvas.FillBox(0, 8175, 4000, 2000, SkyColour(20));
        t.canvas.FillBox(4000, 6000, 7000, 0, MeadowColour);
        t.canvas.FillBox(7500, 8000, 9615, 100, SkyColour(90));
        t.canvas.PenWidth = 3;
        t.canvas.DrawLine(100, 1000 + 700.0f * frame, 9500, 7000 - 500.0f * frame, Black);
        t.canvas.PenWidth = 1;
        t.canvas.DrawCircle(5500 + 300.0f * frame, 6000, 900, TargetRed);
        QVERIFY(t.Same("boxes side by side"));
    }
    // The same boxes but the meadow: in another colour, or short of the ground line.
    for (const auto& [colour, ground] :
        { std::pair(ArcherYellow, 0.0f), std::pair(MeadowColour, 100.0f) }) {
        t.canvas.ClearCanvas();
        for (int k = 0; k < 156; ++k)
            t.canvas.FillBox(0, 8175 - 35.0f * k, 9615, 8140 - 35.0f * k, SkyColour(k));
        t.canvas.FillBox(0, 3000, 9615, ground, colour);
        QVERIFY(t.Same("another meadow"));
        t.Redraw();
        QVERIFY(t.Same("the scene's meadow again"));
    }
}

// Strokes drawn over the scene, the last one far from everything else, vanish at the next
// redraw.
void TestRedrawCache::strokesVanishAtTheNextRedraw()
{
    Twins t(1);
    QVERIFY(StartUp(t));
    t.canvas.DashStyle = Dash::Dashed;
    t.canvas.DrawLine(1105, 1125, 9000, 7000, Black);
    t.canvas.DashStyle = Dash::Solid;
    t.canvas.PenWidth = 3;
    t.canvas.SetPoint(9000, 300, Magenta);
    t.canvas.PenWidth = 1;
    QVERIFY(t.Same("a dashed line and a dot"));
    t.Redraw();
    QVERIFY(t.Same("the redraw after them"));
    QCOMPARE(CountColour(t.fast.Image(), Magenta), CountColour(t.plain.Image(), Magenta));
}

// More strokes over the background than the canvas tracks one by one: it then copies the
// whole background back.
void TestRedrawCache::manyStrokesOverTheBackground()
{
    Twins t(1);
    QVERIFY(StartUp(t));
    for (int frame = 0; frame < 3; ++frame) {
        t.Redraw();
        t.canvas.PenWidth = 1 + frame;
        for (int i = 0; i < 400; ++i)
            t.canvas.SetPoint(20.0f * i, 4000 + 1500 * std::sin(i / 20.0f + frame), Black);
        t.canvas.PenWidth = 1;
        QVERIFY(t.Same("a frame of 400 dots"));
    }
    t.Redraw();
    QVERIFY(t.Same("the scene after them"));
}

// The same scene again and again is laid down from the kept picture; the next change still
// shows, and a frame too long to remember in full is painted anew.
void TestRedrawCache::repeatsOfWholeFrames()
{
    Twins t(1);
    QVERIFY(StartUp(t));
    for (int i = 0; i < 4; ++i) {
        t.Redraw();
        QVERIFY(t.Same("the same scene again"));
    }
    t.s.TargetX = 3000;
    t.Redraw();
    QVERIFY(t.Same("the target moved"));
    for (int frame = 0; frame < 3; ++frame) {
        t.Redraw();
        for (int i = 0; i < 5000; ++i)
            t.canvas.SetPoint(1.9f * i, 4000 + 2000 * std::sin(i / 200.0f), Black);
        QVERIFY(t.Same("the scene and 5000 dots"));
    }
    t.Redraw();
    QVERIFY(t.Same("the scene after them"));
}

// Frames with nothing kept yet (as at start-up): one remembered only in part, then one that
// repeats all that was remembered of it and goes elsewhere. The dots beyond the remembered part
// must not stay.
void TestRedrawCache::repeatOfAFrameRememberedInPart()
{
    Twins t(1);
    t.canvas.SetUserScale(0, t.s.CanvasHeight, t.s.CanvasWidth, 0);
    const auto frame = [&t](float phase) {
        DrawBackground(t.canvas, t.s);
        for (int i = 0; i < 5000; ++i)
            t.canvas.SetPoint(
                1.9f * i, 4000 + 2000 * std::sin(i / 200.0f + (i > 4500) * phase), Black);
    };
    frame(0);
    QVERIFY(t.Same("the background and 5000 dots"));
    frame(1);
    QVERIFY(t.Same("the same, the last 500 dots elsewhere"));
}

// A canvas whose holding back was off and is on again knows nothing of the picture it has:
// calls made since, repeated after a clear, are painted anew on white.
void TestRedrawCache::holdingBackTurnedOnAgain()
{
    Twins t(1);
    QVERIFY(StartUp(t));
    t.fast.SetFrameCache(false);
    t.Redraw();
    QVERIFY(t.Same("a frame painted at once"));
    t.fast.SetFrameCache(true);
    t.canvas.DrawLine(0, 7000, 9000, 0, Black);
    t.canvas.ClearCanvas();
    t.canvas.DrawLine(0, 7000, 9000, 0, Black);
    t.canvas.DrawLine(0, 3000, 9000, 3000, BowBlue);
    QVERIFY(t.Same("a clear, the line again and another"));
    t.Redraw();
    QVERIFY(t.Same("the scene again"));
}

// Frames whose calls differ only in a setting in force (fill colour, fill mode, pen width,
// dashes) are not taken for repeats.
void TestRedrawCache::framesThatDifferInASetting()
{
    Twins t(2);
    QVERIFY(StartUp(t));
    const auto frame = [&t](int variant) {
        DrawBackground(t.canvas, t.s);
        t.canvas.FillMode = variant == 1 ? Fill::Transparent : Fill::Solid;
        t.canvas.FillColor = variant == 2 ? Magenta : TargetRed;
        t.canvas.PenWidth = variant == 3 ? 3 : 1;
        t.canvas.DashStyle = variant == 4 ? Dash::Dashed : Dash::Solid;
        t.canvas.DrawCircle(3000, 4000, 600, Black);
        t.canvas.DrawBox(5000, 5000, 7000, 3500, Black);
        t.canvas.DrawLine(100, 100, 9000, 7000, BowBlue);
        t.canvas.DashStyle = Dash::Solid;
        t.canvas.PenWidth = 1;
        t.canvas.DrawLine(9000, 100, 100, 7000, Black);
    };
    for (int variant : { 0, 0, 1, 0, 2, 2, 3, 0, 4, 4, 0 }) {
        frame(variant);
        QVERIFY(t.Same("a frame of one setting"));
    }
}

// A new user scale within a frame: the calls before it are laid down in the old scale.
void TestRedrawCache::scaleChangedWithinAFrame()
{
    Twins t(1);
    QVERIFY(StartUp(t));
    t.Redraw();
    DrawBackground(t.canvas, t.s);
    t.canvas.SetUserScale(0, 10000, 12000, 0);
    t.canvas.DrawLine(0, 0, 12000, 10000, Black);
    QVERIFY(t.Same("a background and a line in another scale"));
    t.canvas.SetUserScale(0, t.s.CanvasHeight, t.s.CanvasWidth, 0);
    t.Redraw();
    t.Redraw();
    QVERIFY(t.Same("the scene in the first scale again"));
}

void TestRedrawCache::dotIsTheSquareAPainterFills_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    for (qreal ratio : { 1.0, 2.0, 3.0 }) {
        for (int width : { 1, 2, 3 })
            QTest::addRow("pen width %d at ratio %g", width, ratio) << ratio << width;
    }
}

// Dots on whole device pixels are written directly; the picture is the one a painter leaves.
void TestRedrawCache::dotIsTheSquareAPainterFills()
{
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    ImageCanvas canvas = MainCanvas(ratio);
    QImage painted = canvas.Image().copy();
    canvas.PenWidth = width;
    const QPointF points[] = { { 4321, 1234 }, { 0, 0 }, { 9615, 8175 }, { 7.5, 8170 } };
    for (const QPointF& p : points) {
        canvas.SetPoint(static_cast<float>(p.x()), static_cast<float>(p.y()), Magenta);
        const double px = std::floor(canvas.Scale().ToPixelX(p.x()));
        const double py = std::floor(canvas.Scale().ToPixelY(p.y()));
        QPainter painter(&painted);
        painter.fillRect(QRectF(px - (width - 1) / 2, py - (width - 1) / 2, width, width),
            QColor(ToQRgb(Magenta)));
    }
    QVERIFY(CountColour(canvas.Image(), Magenta) > 0);
    QVERIFY(SameBytes(canvas.Image(), painted));
}

void TestRedrawCache::firstMoveOfADragRepaintsLittle_data()
{
    QTest::addColumn<bool>("shotFirst");
    QTest::newRow("just after start-up") << false;
    QTest::newRow("after a flight") << true;
}

// The background that every frame repeats stays kept whatever fill the last frame left the
// canvas with: the first move of a dragged target repaints the target's surroundings, not the
// whole picture.
void TestRedrawCache::firstMoveOfADragRepaintsLittle()
{
    QFETCH(bool, shotFirst);
    Twins t(1);
    Program p(t);
    QVERIFY(t.Same("the scene at start-up"));
    if (shotFirst) {
        p.Aim("45");
        QVERIFY(p.Shoot(50));
    }
    p.Down(p.Scene().TargetX, p.Scene().TargetY);
    QVERIFY(t.Same("the grab of the target"));
    p.Move(p.Scene().TargetX - 600, p.Scene().TargetY + 300);
    const QRegion reported = t.reported;
    QVERIFY(t.Same("the first move of the target"));
    qint64 area = 0;
    for (const QRect& r : reported)
        area += qint64(r.width()) * r.height();
    const QSize whole = t.fast.LogicalSize();
    QVERIFY2(area * 10 < qint64(whole.width()) * whole.height(),
        qPrintable(QStringLiteral("%1 of %2 x %3 pixels reported")
                       .arg(area)
                       .arg(whole.width())
                       .arg(whole.height())));
}

QTEST_MAIN(TestRedrawCache)
#include "tst_redrawcache.moc"
