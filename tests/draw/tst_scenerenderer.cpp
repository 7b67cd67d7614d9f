// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Palette.h"
#include "draw/SceneRenderer.h"
#include "scene/Aim.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <QTest>

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

using Op = DrawCall::Op;

// One call as the tables give it; coordinates compared with a tolerance.
struct Expected {
    Op op;
    std::vector<float> args;
    Rgb colour;
    int penWidth;
    Fill fillMode;
    Rgb fillColor;
};

QString Describe(const DrawCall& c)
{
    QStringList args;
    for (float a : Arguments(c))
        args << QString::number(a, 'g', 7);
    return QString("%1(%2) colour %3,%4,%5 pen %6 fill %7 %8,%9,%10")
        .arg(QString::fromLatin1(MethodName(c.What)), args.join(", "))
        .arg(c.Colour.r)
        .arg(c.Colour.g)
        .arg(c.Colour.b)
        .arg(c.Settings.PenWidth)
        .arg(c.Settings.FillMode == Fill::Solid ? "solid" : "transparent")
        .arg(c.Settings.FillColor.r)
        .arg(c.Settings.FillColor.g)
        .arg(c.Settings.FillColor.b);
}

bool Matches(const DrawCall& c, const Expected& e, float tolerance)
{
    if (c.What != e.op || ArgumentCount(c.What) != e.args.size() || !(c.Colour == e.colour)
        || c.Settings.PenWidth != e.penWidth || c.Settings.FillMode != e.fillMode
        || !(c.Settings.FillColor == e.fillColor))
        return false;
    for (std::size_t i = 0; i < e.args.size(); ++i) {
        if (!(std::abs(c.Args[i] - e.args[i]) <= tolerance))
            return false;
    }
    return true;
}

// Checks the calls from index first on against the expected ones, in order and complete.
void CheckCalls(const std::vector<DrawCall>& calls, std::size_t first,
    const std::vector<Expected>& expected, float tolerance = 0.05f)
{
    QCOMPARE(calls.size() - first, expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawCall& c = calls[first + i];
        QVERIFY2(Matches(c, expected[i], tolerance),
            qPrintable(QString("call %1: %2").arg(first + i).arg(Describe(c))));
    }
}

constexpr std::size_t BackgroundCalls = 1 + 156 + 1;

SceneState AimedState(const char* angle)
{
    SceneState s = StartState();
    ComputeAim(s, angle, "20");
    return s;
}

void Draw(RecordingCanvas& canvas, SceneState& s)
{
    DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY);
}

DrawCall Single(const RecordingCanvas& canvas, Op op, std::size_t index = 0)
{
    const std::vector<DrawCall> calls = canvas.Only(op);
    return index < calls.size() ? calls[index] : DrawCall {};
}

constexpr Fill Solid = Fill::Solid;
constexpr Fill Clear = Fill::Transparent;

} // namespace

class TestSceneRenderer : public QObject {
    Q_OBJECT
private slots:
    void backgroundStripesAndMeadow();
    void startUpPicture();
    void afterShotPose_data();
    void afterShotPose();
    void settingsLeftBehind_data();
    void settingsLeftBehind();
    void bowFollowsTheAim_data();
    void bowFollowsTheAim();
    void aimAt45DegreesMovesTheArcher();
    void secondDrawChangesNothing();
    void degenerateArrows_data();
    void degenerateArrows();
};

void TestSceneRenderer::backgroundStripesAndMeadow()
{
    SceneState s = StartState();
    RecordingCanvas canvas;
    canvas.PenWidth = 1;
    canvas.FillMode = Fill::Transparent;
    canvas.FillColor = { 1, 2, 3 };
    canvas.DashStyle = Dash::Dashed;
    DrawBackground(canvas, s);
    QCOMPARE(canvas.calls.size(), BackgroundCalls);
    QCOMPARE(canvas.calls.front().What, Op::Clear);
    QCOMPARE(canvas.Only(Op::FillBox).size(), std::size_t(157));
    for (int k = 0; k < 156; ++k) {
        const DrawCall& c = canvas.calls[1 + k];
        const float top = 8175.0f - 35 * k;
        QVERIFY2(
            Matches(c,
                { Op::FillBox, { 0, top, 9615, top - 35 }, SkyColour(k), 1, Clear, { 1, 2, 3 } },
                0),
            qPrintable(Describe(c)));
    }
    QCOMPARE(SkyColour(0), (Rgb { 100, 100, 255 }));
    QCOMPARE(SkyColour(155), (Rgb { 255, 255, 255 }));
    const DrawCall& meadow = canvas.calls.back();
    QVERIFY(Matches(
        meadow, { Op::FillBox, { 0, 3000, 9615, 0 }, MeadowColour, 1, Clear, { 1, 2, 3 } }, 0));
    // The background alone changes no setting.
    QCOMPARE(canvas.PenWidth, 1);
    QVERIFY(canvas.FillMode == Fill::Transparent);
    QCOMPARE(canvas.FillColor, (Rgb { 1, 2, 3 }));
    QVERIFY(canvas.DashStyle == Dash::Dashed);
}

void TestSceneRenderer::startUpPicture()
{
    SceneState s = StartState();
    RecordingCanvas canvas;
    Draw(canvas, s);
    // The tail is pulled out to 800 behind the head and written back.
    QCOMPARE(s.TailX, 305.0f);
    QCOMPARE(s.TailY, 1125.0f);
    QCOMPARE(s.HeadX, 1105.0f);
    QCOMPARE(s.HeadY, 1125.0f);
    QCOMPARE(canvas.calls.front().What, Op::Clear);
    const Rgb y = ArcherYellow;
    CheckCalls(canvas.calls, BackgroundCalls,
        {
            { Op::Ellipse, { 505, 1080, 300, 3.5f }, y, 1, Solid, y }, // body
            { Op::Box, { 475, 960, 520, 480 }, y, 1, Solid, y }, // legs
            { Op::FillBox, { 475, 480, 550, 465 }, Black, 1, Solid, y }, // feet
            { Op::Line, { 225, 1125, 825, 1080 }, y, 3, Solid, y }, // arm
            { Op::Ellipse, { 505, 1385, 80, 1 }, y, 1, Solid, SkinColour }, // head
            { Op::Arc, { 305, 1125, 600, 5.4978f, 0.7854f }, BowBlue, 2, Clear, SkinColour },
            { Op::Line, { 305, 1125, 729.3f, 700.7f }, Magenta, 1, Clear, SkinColour },
            { Op::Line, { 305, 1125, 729.3f, 1549.3f }, Magenta, 1, Clear, SkinColour },
            { Op::Ellipse, { 6000, 2200, 90, 1 }, TargetRed, 1, Solid, TargetRed },
            { Op::Line, { 6000, 2200, 6000, 0 }, TargetRed, 1, Solid, TargetRed }, // pole
            { Op::Line, { 305, 1125, 1105, 1125 }, Black, 1, Solid, TargetRed }, // arrow
            { Op::Ellipse, { 945, 1125, 45, 1 }, Magenta, 1, Solid, Magenta }, // marker
        });
    const DrawCall arc = Single(canvas, Op::Arc);
    QVERIFY(std::abs(arc.Args[3] - 5.4978f) < 1e-5f);
    QVERIFY(std::abs(arc.Args[4] - 0.7854f) < 1e-5f);
}

void TestSceneRenderer::afterShotPose_data()
{
    QTest::addColumn<bool>("hit");
    QTest::newRow("missed: the bow stands upright") << false;
    QTest::newRow("hit: no bow") << true;
}

void TestSceneRenderer::afterShotPose()
{
    QFETCH(bool, hit);
    SceneState s = StartState();
    s.Shot = true;
    s.Hit = hit;
    s.HeadX = 5950;
    s.HeadY = 2180;
    s.TailX = 5200;
    s.TailY = 2400;
    RecordingCanvas canvas;
    Draw(canvas, s);
    const Rgb y = ArcherYellow;
    std::vector<Expected> expected {
        { Op::Ellipse, { 505, 1080, 300, 3.5f }, y, 1, Solid, y },
        { Op::Box, { 475, 960, 520, 480 }, y, 1, Solid, y },
        { Op::FillBox, { 475, 480, 550, 465 }, Black, 1, Solid, y },
        { Op::Line, { 505, 1080, 640, 1035 }, y, 3, Solid, y }, // arm, wide stroke
        { Op::Line, { 640, 1380, 640, 465 }, BowBlue, 2, Solid, y }, // bow
        { Op::Line, { 505, 1080, 640, 1035 }, Black, 1, Solid, y }, // arm, centre line
        { Op::Ellipse, { 505, 1385, 80, 1 }, y, 1, Solid, SkinColour }, // head
        { Op::Ellipse, { 6000, 2200, 90, 1 }, TargetRed, 1, Solid, TargetRed },
        { Op::Line, { 6000, 2200, 6000, 0 }, TargetRed, 1, Solid, TargetRed },
        { Op::Line, { s.TailX, s.TailY, 5950, 2180 }, Black, 1, Solid, TargetRed },
        { Op::Ellipse, { 0.2f * s.TailX + 0.8f * 5950, 0.2f * s.TailY + 0.8f * 2180, 45, 1 },
            Magenta, 1, Solid, Magenta },
    };
    if (hit)
        expected.erase(expected.begin() + 4);
    CheckCalls(canvas.calls, BackgroundCalls, expected);
    QVERIFY(canvas.Only(Op::Arc).empty());
    // The tail still follows the head at the arrow's length.
    QVERIFY(std::abs(std::hypot(s.HeadX - s.TailX, s.HeadY - s.TailY) - 800) < 1e-3f);
}

void TestSceneRenderer::settingsLeftBehind_data()
{
    QTest::addColumn<bool>("shot");
    QTest::addColumn<bool>("hit");
    QTest::newRow("aiming") << false << false;
    QTest::newRow("after a miss") << true << false;
    QTest::newRow("after a hit") << true << true;
}

void TestSceneRenderer::settingsLeftBehind()
{
    QFETCH(bool, shot);
    QFETCH(bool, hit);
    SceneState s = StartState();
    s.Shot = shot;
    s.Hit = hit;
    RecordingCanvas canvas;
    canvas.FillMode = Fill::Transparent;
    canvas.FillColor = { 1, 2, 3 };
    canvas.DashStyle = Dash::Dashed;
    Draw(canvas, s);
    QCOMPARE(canvas.PenWidth, 1);
    QVERIFY(canvas.FillMode == Fill::Solid);
    QCOMPARE(canvas.FillColor, Magenta);
    // Dashes are left to whoever set them.
    QVERIFY(canvas.DashStyle == Dash::Dashed);
    for (const DrawCall& c : canvas.calls)
        QVERIFY(c.Settings.DashStyle == Dash::Dashed);
}

void TestSceneRenderer::bowFollowsTheAim_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<bool>("facesHead");
    QTest::newRow("45 degrees: the start wraps round") << "45" << 0.0001f << 1.5708f << true;
    QTest::newRow("30 degrees: the arc passes through 0") << "30" << 6.0214f << 1.3090f << true;
    QTest::newRow("-60 degrees: a negative end") << "-60" << 4.4506f << -0.2618f << true;
    QTest::newRow("120 degrees: arrow to the left, bow behind")
        << "120" << 4.4506f << -0.2618f << false;
}

void TestSceneRenderer::bowFollowsTheAim()
{
    QFETCH(QString, angle);
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(bool, facesHead);
    SceneState s = AimedState(angle.toLatin1().constData());
    RecordingCanvas canvas;
    Draw(canvas, s);
    const DrawCall arc = Single(canvas, Op::Arc);
    QCOMPARE(arc.What, Op::Arc);
    QVERIFY2(std::abs(arc.Args[3] - start) < 5e-5f, qPrintable(Describe(arc)));
    QVERIFY2(std::abs(arc.Args[4] - end) < 5e-5f, qPrintable(Describe(arc)));
    QCOMPARE(arc.Args[0], s.TailX);
    QCOMPARE(arc.Args[1], s.TailY);
    // The strings go from the tail to the tips at the angles passed, a negative one included.
    const DrawCall first = Single(canvas, Op::Line, 1);
    const DrawCall second = Single(canvas, Op::Line, 2);
    for (const auto& [string, a] : { std::pair { first, arc.Args[3] }, { second, arc.Args[4] } }) {
        QCOMPARE(string.Colour, Magenta);
        QVERIFY(std::abs(string.Args[2] - (s.TailX + 600 * std::cos(a))) < 0.01f);
        QVERIFY(std::abs(string.Args[3] - (s.TailY + 600 * std::sin(a))) < 0.01f);
    }
    // The bow bulges along the arrow's line: towards the head, or away from it when the
    // arrow points left.
    const double bulgeX = first.Args[2] + second.Args[2] - 2.0 * s.TailX;
    const double bulgeY = first.Args[3] + second.Args[3] - 2.0 * s.TailY;
    const double along = bulgeX * (s.HeadX - s.TailX) + bulgeY * (s.HeadY - s.TailY);
    QCOMPARE(along > 0, facesHead);
}

void TestSceneRenderer::aimAt45DegreesMovesTheArcher()
{
    SceneState s = AimedState("45");
    RecordingCanvas canvas;
    Draw(canvas, s);
    const DrawCall body = Single(canvas, Op::Ellipse);
    QVERIFY2(std::abs(body.Args[0] - 680.73f) < 0.01f && std::abs(body.Args[1] - 514.32f) < 0.01f,
        qPrintable(Describe(body)));
    // Nothing keeps the feet above the ground line.
    const DrawCall feet = canvas.calls[BackgroundCalls + 2];
    QCOMPARE(feet.What, Op::FillBox);
    QVERIFY2(std::abs(feet.Args[3] - -100.68f) < 0.01f, qPrintable(Describe(feet)));
}

void TestSceneRenderer::secondDrawChangesNothing()
{
    SceneState s = AimedState("37.5");
    RecordingCanvas first, second;
    Draw(first, s);
    const float tailX = s.TailX, tailY = s.TailY;
    Draw(second, s);
    QVERIFY(std::abs(s.TailX - tailX) <= 1e-3f);
    QVERIFY(std::abs(s.TailY - tailY) <= 1e-3f);
    QCOMPARE(second.calls.size(), first.calls.size());
    for (std::size_t i = 0; i < first.calls.size(); ++i) {
        const DrawCall& a = first.calls[i];
        const Expected e { a.What, Arguments(a), a.Colour, a.Settings.PenWidth, a.Settings.FillMode,
            a.Settings.FillColor };
        QVERIFY2(Matches(second.calls[i], e, 1e-3f), qPrintable(Describe(second.calls[i])));
    }
}

void TestSceneRenderer::degenerateArrows_data()
{
    QTest::addColumn<float>("tailX");
    QTest::addColumn<float>("tailY");
    QTest::addColumn<float>("newTailX");
    QTest::addColumn<float>("newTailY");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    // The head stays at (1105, 1125) in every row.
    QTest::newRow("no length: laid level behind the head")
        << 1105.0f << 1125.0f << 305.0f << 1125.0f << 5.4978f << 0.7854f;
    QTest::newRow("tail no number: laid level behind the head")
        << std::numeric_limits<float>::quiet_NaN() << 1125.0f << 305.0f << 1125.0f << 5.4978f
        << 0.7854f;
    QTest::newRow("straight up: bow as for a quarter turn up")
        << 1105.0f << 825.0f << 1105.0f << 325.0f << 0.7855f << 2.3562f;
    QTest::newRow("straight down: bow as for a quarter turn down")
        << 1105.0f << 1425.0f << 1105.0f << 1925.0f << 3.9270f << -0.7854f;
}

void TestSceneRenderer::degenerateArrows()
{
    QFETCH(float, tailX);
    QFETCH(float, tailY);
    QFETCH(float, newTailX);
    QFETCH(float, newTailY);
    QFETCH(float, start);
    QFETCH(float, end);
    SceneState s = StartState();
    s.TailX = tailX;
    s.TailY = tailY;
    RecordingCanvas canvas;
    Draw(canvas, s);
    QCOMPARE(s.TailX, newTailX);
    QCOMPARE(s.TailY, newTailY);
    QCOMPARE(canvas.calls.size(), BackgroundCalls + 12);
    for (const DrawCall& c : canvas.calls) {
        for (float a : Arguments(c))
            QVERIFY2(std::isfinite(a), qPrintable(Describe(c)));
    }
    const DrawCall arc = Single(canvas, Op::Arc);
    QVERIFY2(std::abs(arc.Args[3] - start) < 1e-4f && std::abs(arc.Args[4] - end) < 1e-4f,
        qPrintable(Describe(arc)));
}

QTEST_GUILESS_MAIN(TestSceneRenderer)
#include "tst_scenerenderer.moc"
