// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <QTest>

namespace {

constexpr Rgb Grey { 190, 190, 190 };

void CompareLine(const DrawCall& c, float x1, float y1, float x2, float y2)
{
    QCOMPARE(c.What, DrawCall::Op::Line);
    QVERIFY(Near(c.Args[0], x1, 0.01) && Near(c.Args[1], y1, 0.01));
    QVERIFY(Near(c.Args[2], x2, 0.01) && Near(c.Args[3], y2, 0.01));
    QVERIFY(c.Colour == Grey);
    QVERIFY(c.Settings.DashStyle == Dash::Dashed);
    QCOMPARE(c.Settings.PenWidth, 1);
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void drawsTheConstruction();
    void labelsAndMessage();
    void secondClickEmptiesTheMessage();
    void lengthsStayWholeOnTheCanvas_data();
    void lengthsStayWholeOnTheCanvas();
    void angleBeyondNumbersLeavesOutTheAimLine_data();
    void angleBeyondNumbersLeavesOutTheAimLine();
};

void TestGeometry::drawsTheConstruction()
{
    SceneState s = AimedScene();
    s.AimY = 0; // stale: the construction works the aim point out afresh
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    QCOMPARE(canvas.calls.size(), std::size_t(5));
    CompareLine(canvas.calls[0], 1105, 1125, 6000, 2200); // direct line
    CompareLine(canvas.calls[1], 1105, 1125, 6000, 1125); // horizontal
    CompareLine(canvas.calls[2], 1105, 1125, 6000, 6019.97f); // aim line
    CompareLine(canvas.calls[3], 6000, 6019.97f, 6000, 2200); // drop

    const DrawCall& disc = canvas.calls[4];
    QCOMPARE(disc.What, DrawCall::Op::Ellipse);
    QVERIFY(Near(disc.Args[0], 6000, 0.01) && Near(disc.Args[1], 6019.97, 0.01));
    QCOMPARE(disc.Args[2], 20.0f);
    QCOMPARE(disc.Args[3], 1.0f);
    QVERIFY(disc.Colour == (Rgb { 0, 0, 0 }));
    QVERIFY(disc.Settings.FillColor == (Rgb { 255, 0, 255 }));
    QVERIFY(disc.Settings.DashStyle == Dash::Solid);
    QVERIFY(disc.Settings.FillMode == Fill::Solid);
    QVERIFY(canvas.DashStyle == Dash::Solid);
    QCOMPARE(canvas.PenWidth, 1);

    QVERIFY(Near(s.Sides[0], 4895, 0.01) && Near(s.Sides[2], 3819.99, 0.01));
    QVERIFY(Near(s.AimY, 6019.97, 0.01));
}

void TestGeometry::labelsAndMessage()
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    const std::vector<std::string> expected { "SetLabel7 0", "ShowLabel7 0 1", "SetLabel7 1",
        "ShowLabel7 1 1", "SetLabel7 2", "ShowLabel7 2 1", "SetLabel7 3", "ShowLabel7 3 1",
        "SetLabel7 4", "ShowLabel7 4 1", "MoveLabel7 0", "MoveLabel7 1", "MoveLabel7 2",
        "MoveLabel7 3", "MoveLabel7 4", "SetMessage", "ShowMessage 1" };
    QCOMPARE(w.events, expected);

    const char* captions[] = { "48.95", "10.75", "38.20", "69.23", "50.12" };
    const float places[5][2] = { { 3552.5f, 1125 }, { 6000, 1662.5f }, { 6000, 4109.98f },
        { 3552.5f, 3572.48f }, { 3552.5f, 1662.5f } };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(w.label7[i], std::string(captions[i]));
        QVERIFY(w.label7Visible[i]);
        QVERIFY(Near(w.label7Place[i].left, places[i][0], 0.01));
        QVERIFY(Near(w.label7Place[i].top, places[i][1], 0.01));
    }
    QCOMPARE(w.message, std::string());
    QVERIFY(w.messageVisible);
}

void TestGeometry::secondClickEmptiesTheMessage()
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);
    w.SetMessage("Possible angles: 29.85  and  72.54  degrees");
    w.label7[2] = "old";
    ShowGeometry(canvas, s, w);

    QCOMPARE(canvas.Only(DrawCall::Op::Line).size(), std::size_t(8)); // drawn again, not cleared
    QCOMPARE(w.message, std::string());
    QVERIFY(w.messageVisible);
    QCOMPARE(w.label7[2], std::string("38.20"));
}

void TestGeometry::lengthsStayWholeOnTheCanvas_data()
{
    QTest::addColumn<float>("targetX");
    QTest::addColumn<float>("targetY");
    QTest::addColumn<float>("verticalLeft"); // Label7(1), beside the target's pole
    QTest::newRow("target in the middle") << 6000.0f << 2200.0f << 6000.0f;
    // Right of the target the vertical length would leave the canvas: it stands left of it.
    QTest::newRow("target at the right edge") << 9500.0f << 2200.0f << 8000.0f;
    QTest::newRow("target in the upper right corner") << 9600.0f << 8100.0f << 8100.0f;
    QTest::newRow("target on the ground, left") << 300.0f << 0.0f << 300.0f;
}

void TestGeometry::lengthsStayWholeOnTheCanvas()
{
    QFETCH(float, targetX);
    QFETCH(float, targetY);
    QFETCH(float, verticalLeft);
    SceneState s = AimedScene("45", "20", targetX, targetY);
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);
    for (int i = 0; i < 5; ++i) {
        if (!w.label7Visible[i])
            continue;
        const auto& at = w.label7Place[i];
        QVERIFY2(at.left >= 0 && at.left + w.labelWidth <= s.CanvasWidth,
            qPrintable(QString::number(i)));
        QVERIFY2(at.top - w.labelHeight >= 0 && at.top <= s.CanvasHeight,
            qPrintable(QString::number(i)));
    }
    QVERIFY(w.label7Visible[1]);
    QVERIFY(Near(w.label7Place[1].left, verticalLeft, 0.01));
}

void TestGeometry::angleBeyondNumbersLeavesOutTheAimLine_data()
{
    QTest::addColumn<QString>("angle");
    QTest::newRow("1e308 degrees overflow in radians") << "1e308";
    QTest::newRow("-1e999 reads as minus infinity") << "-1e999";
}

void TestGeometry::angleBeyondNumbersLeavesOutTheAimLine()
{
    QFETCH(QString, angle);
    SceneState s = AimedScene(angle.toUtf8().constData());
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowGeometry(canvas, s, w);

    // The direct line and the horizontal still stand; the aim line, the drop and the disc
    // have no place.
    QCOMPARE(canvas.calls.size(), std::size_t(2));
    CompareLine(canvas.calls[0], 1105, 1125, 6000, 2200);
    CompareLine(canvas.calls[1], 1105, 1125, 6000, 1125);
    QVERIFY(canvas.DashStyle == Dash::Solid);
    QVERIFY(w.label7Visible[0] && w.label7Visible[1] && w.label7Visible[4]);
    QVERIFY(!w.label7Visible[2] && !w.label7Visible[3]);
    QCOMPARE(w.label7[4], std::string("50.12"));
    QCOMPARE(w.message, std::string(NoAnswerAngleTooLarge));
    QVERIFY(w.messageVisible);
    QVERIFY(CallsFinite(canvas));
    QVERIFY(WindowShowsOnlyNumbers(w));
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
