// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <QTest>

#include <limits>

namespace {

constexpr Rgb Red { 255, 0, 0 };

const std::string FallMessage = "Free fall time :  t = (2 * 38.20 / 9.81) ^ 0.5 = 2.79 s";
const std::string SpeedMessage
    = "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s";

// The start-up target after RESET, ADJUST with the given angle and Geometry.
SceneState Constructed(const char* angle = "45")
{
    SceneState s = AimedScene(angle);
    RecordingCanvas scratch;
    FakeSolutionWindow window;
    ShowGeometry(scratch, s, window);
    return s;
}

} // namespace

class TestMotion : public QObject {
    Q_OBJECT
private slots:
    void demonstration();
    void dotsAndPausesInterleave();
    void dotsFollowNestedCommands();
    void noAnswer_data();
    void noAnswer();
    void dropLostDuringTheDemonstration();
    void headUndefinedDuringTheDemonstration();
};

void TestMotion::demonstration()
{
    SceneState s = Constructed();
    s.AimY = 0; // the demonstration works the aim point out afresh
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    const std::vector<DrawCall> dots = canvas.Only(DrawCall::Op::Point);
    QCOMPARE(dots.size(), canvas.calls.size());
    QCOMPARE(dots.size(), std::size_t(202));
    for (const DrawCall& dot : dots) {
        QVERIFY(dot.Colour == Red);
        QCOMPARE(dot.Settings.PenWidth, 2);
    }
    QCOMPARE(Arguments(dots[0]), (std::vector<float> { 1105, 1125 }));
    QVERIFY(Near(dots[100].Args[0], 6000, 0.01) && Near(dots[100].Args[1], 6019.97, 0.01));
    QCOMPARE(dots[101].Args[0], 6000.0f);
    QVERIFY(Near(dots[101].Args[1], 6019.97, 0.01));
    QVERIFY(Near(dots[201].Args[0], 6000, 0.01) && Near(dots[201].Args[1], 2200, 0.01));
    QCOMPARE(canvas.PenWidth, 1);

    std::vector<std::int16_t> waits(101, 20);
    waits.push_back(2000);
    waits.insert(waits.end(), 101, 20);
    waits.push_back(4000);
    QCOMPARE(w.waits, waits);

    const std::vector<std::string> messages { std::string(MotionGravityOff),
        std::string(MotionStopArrow), std::string(MotionFreeFall), FallMessage, SpeedMessage };
    QCOMPARE(w.messages, messages);
    QVERIFY(w.messageVisible);
    QCOMPARE(w.events.front(), std::string("Busy 1"));
    QCOMPARE(w.events[1], std::string("ShowMessage 1"));
    QCOMPARE(w.events.back(), std::string("Busy 0"));
    QVERIFY(!w.busy);
}

void TestMotion::dotsAndPausesInterleave()
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    std::vector<std::size_t> dotsAtWait;
    std::vector<std::string> messageAtWait;
    w.onWait = [&](std::int16_t) {
        dotsAtWait.push_back(canvas.calls.size());
        messageAtWait.push_back(w.message);
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    QCOMPARE(dotsAtWait.size(), std::size_t(204));
    for (std::size_t i = 0; i <= 100; ++i) {
        QCOMPARE(dotsAtWait[i], i + 1);
        QCOMPARE(messageAtWait[i], std::string(MotionGravityOff));
        QCOMPARE(dotsAtWait[102 + i], 102 + i);
        QCOMPARE(messageAtWait[102 + i], std::string(MotionFreeFall));
    }
    QCOMPARE(dotsAtWait[101], std::size_t(101));
    QCOMPARE(messageAtWait[101], std::string(MotionStopArrow));
    QCOMPARE(messageAtWait[203], FallMessage);
}

void TestMotion::dotsFollowNestedCommands()
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    w.onWait = [&](std::int16_t) {
        if (wait == 10)
            w.ShowMessage(false); // a RESET hides the message line
        if (wait == 50)
            s.HeadX += 500; // the head moves during the uniform motion
        if (wait == 150)
            s.TargetX = 7000; // the target is dragged during the fall
        ++wait;
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    const std::vector<DrawCall> dots = canvas.Only(DrawCall::Op::Point);
    QCOMPARE(dots.size(), std::size_t(202));
    const float dx = (6000.0f - 1105) / 100;
    QVERIFY(Near(dots[50].Args[0], 1105 + 50 * dx, 0.01));
    QVERIFY(Near(dots[51].Args[0], 1605 + 51 * dx, 0.01));
    QCOMPARE(dots[149].Args[0], 6000.0f); // the wait after this dot moves the target
    QCOMPARE(dots[150].Args[0], 7000.0f);
    QCOMPARE(dots[201].Args[0], 7000.0f);
    // The captions go on, but stay hidden.
    QCOMPARE(w.message, SpeedMessage);
    QVERIFY(!w.messageVisible);
}

void TestMotion::noAnswer_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("flat angle: aim line below the target")
        << "5" << QString::fromUtf8(NoAnswerAimBelowTarget);
    QTest::newRow("angle beyond every number")
        << "1e999" << QString::fromUtf8(NoAnswerAngleTooLarge);
}

void TestMotion::noAnswer()
{
    QFETCH(QString, angle);
    QFETCH(QString, sentence);
    SceneState s = Constructed(angle.toUtf8().constData());
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    // Said at once, without an animation.
    QVERIFY(canvas.calls.empty());
    QCOMPARE(QString::fromStdString(w.message), sentence);
    QVERIFY(w.messageVisible);
    QCOMPARE(w.messages.size(), std::size_t(1));
    QVERIFY(w.waits.empty());
    QVERIFY(!w.busy);
    QCOMPARE(canvas.PenWidth, 1);
}

void TestMotion::dropLostDuringTheDemonstration()
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    w.onWait = [&](std::int16_t) {
        if (wait++ == 120)
            s.Sides[2] = -300; // an ADJUST with a flat angle redoes the construction
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    QCOMPARE(canvas.Only(DrawCall::Op::Point).size(), std::size_t(202));
    QCOMPARE(w.message, std::string(NoAnswerAimBelowTarget));
    QCOMPARE(w.waits.size(), std::size_t(203)); // no pause for a formula that is not shown
    QVERIFY(!w.busy);
    QVERIFY(WindowShowsOnlyNumbers(w));
}

void TestMotion::headUndefinedDuringTheDemonstration()
{
    SceneState s = Constructed();
    RecordingCanvas canvas;
    FakeSolutionWindow w;
    int wait = 0;
    w.onWait = [&](std::int16_t) {
        if (wait++ == 30)
            s.HeadX = std::numeric_limits<float>::quiet_NaN();
    };
    w.Finish(DemonstrateLaunchSpeed(canvas, s, w));

    QCOMPARE(canvas.Only(DrawCall::Op::Point).size(), std::size_t(31 + 101));
    QVERIFY(CallsFinite(canvas));
    QCOMPARE(w.waits.size(), std::size_t(204));
    QCOMPARE(w.message, SpeedMessage);
}

QTEST_GUILESS_MAIN(TestMotion)
#include "tst_motion.moc"
