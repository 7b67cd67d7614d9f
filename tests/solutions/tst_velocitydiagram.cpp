// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <QTest>

#include <cmath>

namespace {

constexpr Rgb Grey { 120, 120, 120 };

// Checks one vector drawn by DrawVector at calls[first..first+2]: the shaft, then two barbs of
// 192.3 units that end at the tip.
void CompareVector(
    const std::vector<DrawCall>& calls, std::size_t first, float x1, float y1, float x2, float y2)
{
    const DrawCall& shaft = calls.at(first);
    QVERIFY(Near(shaft.Args[0], x1, 0.01) && Near(shaft.Args[1], y1, 0.01));
    QVERIFY(Near(shaft.Args[2], x2, 0.01) && Near(shaft.Args[3], y2, 0.01));
    for (std::size_t k = 0; k < 3; ++k) {
        const DrawCall& c = calls.at(first + k);
        QCOMPARE(c.What, DrawCall::Op::Line);
        QVERIFY(c.Colour == Grey);
        QCOMPARE(c.Settings.PenWidth, 1);
        QVERIFY(c.Settings.DashStyle == Dash::Solid);
        if (k > 0) {
            QCOMPARE(c.Args[2], shaft.Args[2]);
            QCOMPARE(c.Args[3], shaft.Args[3]);
            QVERIFY(Near(std::hypot(c.Args[0] - c.Args[2], c.Args[1] - c.Args[3]), 192.3, 0.01));
        }
    }
}

} // namespace

class TestVelocityDiagram : public QObject {
    Q_OBJECT
private slots:
    void startUpDiagram();
    void diagramReadsTheInputsAnew();
    void vectorOfLengthZero();
    void captionsStayWholeOnTheCanvas();
    void noAnswer_data();
    void noAnswer();
    void vanishingChangeOfVelocity();
    void tinySpeedStillDrawn();
    void viShowsTheSpeedAsTyped_data();
    void viShowsTheSpeedAsTyped();
    void drawnDiagramEmptiesAnEarlierNoAnswer_data();
    void drawnDiagramEmptiesAnEarlierNoAnswer();
};

void TestVelocityDiagram::startUpDiagram()
{
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);

    QCOMPARE(canvas.calls.size(), std::size_t(12));
    CompareVector(canvas.calls, 0, 1105, 1125, 2165.66f, 2185.66f); // Vi
    CompareVector(canvas.calls, 3, 2165.66f, 2185.66f, 2165.66f, 134.51f); // dv
    CompareVector(canvas.calls, 6, 1105, 1125, 2165.66f, 134.51f); // Vf
    CompareVector(canvas.calls, 9, 1105, 1125, 2165.66f, 1160.08f); // mean velocity

    const std::vector<std::string> events { "ShowLabel7 5 1", "ShowLabel7 6 1", "ShowLabel7 7 1",
        "SetLabel7 5", "MoveLabel7 5", "SetLabel7 6", "MoveLabel7 6", "SetLabel7 7", "MoveLabel7 7",
        "SetMessage" };
    QCOMPARE(w.events, events);
    QCOMPARE(w.label7[5], std::string("Vi = 20.0 m/s"));
    QCOMPARE(w.label7[6], std::string("dv = 27.3 m/s"));
    QCOMPARE(w.label7[7], std::string("Vf = 19.3 m/s"));
    QCOMPARE(w.message, std::string());
    QVERIFY(!w.messageVisible); // emptied, not shown
    // Width 1500 and height 285 as the window reports them.
    QVERIFY(Near(w.label7Place[5].left, 2165.66 / 2 - 750, 0.01));
    QVERIFY(Near(w.label7Place[5].top, 1821.38, 0.01));
    QVERIFY(Near(w.label7Place[6].left, 2265.66, 0.01));
    QVERIFY(Near(w.label7Place[6].top, 1160.08, 0.01));
    QVERIFY(Near(w.label7Place[7].left, 1082.83, 0.01));
    QVERIFY(Near(w.label7Place[7].top, 134.51 + 285, 0.01));
}

void TestVelocityDiagram::diagramReadsTheInputsAnew()
{
    SceneState s = AimedScene("10", "5"); // the last ADJUST saw other inputs
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);

    QVERIFY(Near(s.Vx, 141.42, 0.01) && Near(s.Vy, 141.42, 0.01));
    QVERIFY(Near(s.AimY, 6019.97, 0.01));
    QCOMPARE(s.HeadX, 1105.0f); // the arrow is re-aimed around its tip
    QCOMPARE(w.label7[5], std::string("Vi = 20.0 m/s"));
}

// Shot downwards, the final velocity's tip and its caption lie below the canvas: the caption
// stands on the canvas's lower edge instead, whole.
void TestVelocityDiagram::captionsStayWholeOnTheCanvas()
{
    SceneState s = AimedScene("-60", "20", 9000, 300);
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    ShowVelocityDiagram(canvas, s, w);
    QCOMPARE(canvas.calls.size(), std::size_t(12));
    QVERIFY(Near(w.label7Place[7].top, 285, 0.01));
    for (int i = 5; i <= 7; ++i) {
        const auto& at = w.label7Place[i];
        QVERIFY2(at.left >= 0 && at.left + w.labelWidth <= s.CanvasWidth,
            qPrintable(QString("%1 at %2").arg(i).arg(at.left)));
        QVERIFY2(at.top - w.labelHeight >= 0 && at.top <= s.CanvasHeight,
            qPrintable(QString("%1 at %2").arg(i).arg(at.top)));
    }
}

void TestVelocityDiagram::vectorOfLengthZero()
{
    const SceneState s = AimedScene();
    RecordingCanvas canvas;
    DrawVector(canvas, s, s.HeadX, s.HeadY, s.HeadX, s.HeadY);
    QVERIFY(canvas.calls.empty());

    const float tipX = 2000, tipY = 1125;
    DrawVector(canvas, s, s.HeadX, s.HeadY, tipX, tipY);
    QCOMPARE(canvas.calls.size(), std::size_t(3));
    CompareVector(canvas.calls, 0, 1105, 1125, 2000, 1125);
}

void TestVelocityDiagram::noAnswer_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("aim line below the target") << "5"
                                               << "20" << QString::fromUtf8(NoAnswerAimBelowTarget);
    QTest::newRow("speed 0") << "45"
                             << "0" << QString::fromUtf8(NoAnswerSpeedZero);
    QTest::newRow("angle of minus infinity") << "-1e999"
                                             << "20" << QString::fromUtf8(NoAnswerAngleTooLarge);
    QTest::newRow("speed 1e308") << "45"
                                 << "1e308" << QString::fromUtf8(NoAnswerSpeedTooLarge);
    // Vi is drawn 1500 units long; dv to that scale would reach beyond every float.
    QTest::newRow("speed 1e-40") << "45"
                                 << "1e-40" << QString::fromUtf8(NoAnswerSpeedTooSmall);
    QTest::newRow("speed -1e-40") << "45"
                                  << "-1e-40" << QString::fromUtf8(NoAnswerSpeedTooSmall);
    QTest::newRow("speed 1e-320, below the normal doubles")
        << "45"
        << "1e-320" << QString::fromUtf8(NoAnswerSpeedTooSmall);
}

void TestVelocityDiagram::noAnswer()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(QString, sentence);
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.angleText = angle.toStdString();
    w.speedText = speed.toStdString();
    ShowVelocityDiagram(canvas, s, w);

    QVERIFY(canvas.calls.empty());
    QCOMPARE(w.events, (std::vector<std::string> { "SetMessage", "ShowMessage 1" }));
    QCOMPARE(QString::fromStdString(w.message), sentence);
    QVERIFY(WindowShowsOnlyNumbers(w));
}

void TestVelocityDiagram::vanishingChangeOfVelocity()
{
    // So fast that dv is far shorter than the float spacing at the tip of Vi: dv has length
    // 0 and no barbs, while Vf and the mean velocity coincide with Vi.
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.speedText = "1e30";
    ShowVelocityDiagram(canvas, s, w);

    QCOMPARE(canvas.calls.size(), std::size_t(9));
    CompareVector(canvas.calls, 0, 1105, 1125, 2165.66f, 2185.66f);
    CompareVector(canvas.calls, 3, 1105, 1125, 2165.66f, 2185.66f);
    QVERIFY(CallsFinite(canvas));
    QCOMPARE(w.label7[6], std::string("dv = 27.3 m/s")); // the change itself is the same
    QVERIFY(WindowShowsOnlyNumbers(w));
}

void TestVelocityDiagram::tinySpeedStillDrawn()
{
    // Small, but dv still fits in a float: drawn (far off the canvas), Vi reads 0.0.
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.speedText = "1e-30";
    ShowVelocityDiagram(canvas, s, w);

    QCOMPARE(w.message, std::string());
    QCOMPARE(w.label7[5], std::string("Vi = 0.0 m/s"));
    QCOMPARE(w.label7[6], std::string("dv = 27.3 m/s"));
    QVERIFY(CallsFinite(canvas));
    QVERIFY(WindowShowsOnlyNumbers(w));
}

void TestVelocityDiagram::viShowsTheSpeedAsTyped_data()
{
    // 20.25 lies halfway between 20.2 and 20.3 and is rounded up. At 45 and 90 degrees the
    // speed comes back from the state's components a double's width below 20.25.
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("45 degrees") << "45"
                                << "20.25"
                                << "Vi = 20.3 m/s";
    QTest::newRow("60 degrees") << "60"
                                << "20.25"
                                << "Vi = 20.3 m/s";
    QTest::newRow("90 degrees") << "90"
                                << "20.25"
                                << "Vi = 20.3 m/s";
    QTest::newRow("negative speed, 45 degrees") << "45"
                                                << "-20.25"
                                                << "Vi = 20.3 m/s";
    QTest::newRow("just below the tie") << "45"
                                        << "20.2499"
                                        << "Vi = 20.2 m/s";
}

void TestVelocityDiagram::viShowsTheSpeedAsTyped()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(QString, caption);
    SceneState s = AimedScene();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.angleText = angle.toStdString();
    w.speedText = speed.toStdString();
    ShowVelocityDiagram(canvas, s, w);
    QCOMPARE(QString::fromStdString(w.label7[5]), caption);
}

void TestVelocityDiagram::drawnDiagramEmptiesAnEarlierNoAnswer_data()
{
    QTest::addColumn<QString>("earlierSpeed");
    QTest::addColumn<QString>("earlierAngle");
    QTest::addColumn<bool>("earlierDemonstration"); // else the diagram itself
    QTest::addColumn<QString>("sentence");
    QTest::newRow("a diagram with too small a speed")
        << "1e-40"
        << "45" << false << QString::fromUtf8(NoAnswerSpeedTooSmall);
    QTest::newRow("a diagram with speed 0")
        << "0"
        << "45" << false << QString::fromUtf8(NoAnswerSpeedZero);
    QTest::newRow("a demonstration under too flat an aim")
        << "20"
        << "5" << true << QString::fromUtf8(NoAnswerAimBelowTarget);
}

void TestVelocityDiagram::drawnDiagramEmptiesAnEarlierNoAnswer()
{
    QFETCH(QString, earlierSpeed);
    QFETCH(QString, earlierAngle);
    QFETCH(bool, earlierDemonstration);
    QFETCH(QString, sentence);
    SceneState s = AimedScene(earlierAngle.toLatin1().constData(), "20");
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.angleText = earlierAngle.toStdString();
    w.speedText = earlierSpeed.toStdString();
    if (earlierDemonstration) {
        ShowGeometry(canvas, s, w);
        w.Finish(DemonstrateLaunchSpeed(canvas, s, w));
    } else {
        ShowVelocityDiagram(canvas, s, w);
    }
    QCOMPARE(QString::fromStdString(w.message), sentence);
    QVERIFY(w.messageVisible);

    w.angleText = "45";
    w.speedText = "20";
    ShowVelocityDiagram(canvas, s, w);
    QCOMPARE(w.label7[5], std::string("Vi = 20.0 m/s"));
    QCOMPARE(w.message, std::string());
}

QTEST_GUILESS_MAIN(TestVelocityDiagram)
#include "tst_velocitydiagram.moc"
