// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SolutionMath.h"

#include "scene/Aim.h"
#include "support/StartState.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace {

// The scene after RESET, ADJUST with the given inputs and Geometry: the head at home and
// Sides worked out for the target.
SceneState Constructed(const char* angle, const char* speed, float targetX = StartTargetX,
    float targetY = StartTargetY)
{
    SceneState s = StartState();
    s.TargetX = targetX;
    s.TargetY = targetY;
    ComputeAim(s, angle, speed);
    ComputeSides(s);
    return s;
}

bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

std::string Text(std::string_view sentence)
{
    return std::string(sentence);
}

const std::string StartBestAngle
    = "Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19" + std::string(50, ' ')
    + "  Compute the corresponding velocity!";

} // namespace

class TestSolutionMath : public QObject {
    Q_OBJECT
private slots:
    void sides_data();
    void sides();
    void sideLabelPlaces();
    void hugeAngleLeavesOutTheAimLine_data();
    void hugeAngleLeavesOutTheAimLine();

    void motionMessages_data();
    void motionMessages();
    void motionNoAnswer_data();
    void motionNoAnswer();
    void motionDotsEndOnTheirTargets();

    void bestAngle_data();
    void bestAngle();
    void possibleAngles_data();
    void possibleAngles();
    void possibleAnglesOfTargetAboveHead();

    void velocityDiagramStartUp();
    void initialVelocityIs1500UnitsLong_data();
    void initialVelocityIs1500UnitsLong();
    void velocityDiagramNoAnswer_data();
    void velocityDiagramNoAnswer();
    void barbs_data();
    void barbs();
    void barbsOfUndrawableVectors_data();
    void barbsOfUndrawableVectors();
};

void TestSolutionMath::sides_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<float>("targetY");
    QTest::addColumn<QList<float>>("sides");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<float>("aimY");

    QTest::newRow("start-up target")
        << "45" << 2200.0f << QList<float> { 4895, 1075, 3819.99f, 6922.57f, 5011.65f }
        << QStringList { "48.95", "10.75", "38.20", "69.23", "50.12" } << 6019.97f;
    QTest::newRow("target dropped lower than the head")
        << "45" << 625.0f << QList<float> { 4895, -500, 5394.99f, 6922.57f, 4920.47f }
        << QStringList { "48.95", "-5.00", "53.95", "69.23", "49.20" } << 6019.97f;
    QTest::newRow("flat angle passes below the target")
        << "5" << 2200.0f << QList<float> { 4895, 1075, -646.75f, 4913.69f, 5011.65f }
        << QStringList { "48.95", "10.75", "-6.47", "49.14", "50.12" } << 1553.24f;
}

void TestSolutionMath::sides()
{
    QFETCH(QString, angle);
    QFETCH(float, targetY);
    QFETCH(QList<float>, sides);
    QFETCH(QStringList, captions);
    QFETCH(float, aimY);

    const SceneState s = Constructed(angle.toUtf8().constData(), "20", StartTargetX, targetY);
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(Near(s.Sides[i], sides[i], 0.01), qPrintable(QString::number(i)));
        QCOMPARE(QString::fromStdString(SideCaption(s, i)), captions[i]);
        QVERIFY(SideShowable(s, i));
    }
    QCOMPARE(s.AimX, StartTargetX);
    QVERIFY(Near(s.AimY, aimY, 0.01));
    QCOMPARE(Text(GeometryNoAnswer(s)), std::string());
}

void TestSolutionMath::sideLabelPlaces()
{
    const SceneState s = Constructed("45", "20");
    const float expected[5][2] = { { 3552.5f, 1125 }, { 6000, 1662.5f }, { 6000, 4109.98f },
        { 3552.5f, 3572.48f }, { 3552.5f, 1662.5f } };
    for (int i = 0; i < 5; ++i) {
        const LabelPlace place = SideLabelPlace(s, i);
        QVERIFY2(Near(place.Left, expected[i][0], 0.01), qPrintable(QString::number(i)));
        QVERIFY2(Near(place.Top, expected[i][1], 0.01), qPrintable(QString::number(i)));
    }
}

void TestSolutionMath::hugeAngleLeavesOutTheAimLine_data()
{
    QTest::addColumn<QString>("angle");
    QTest::newRow("1e308 degrees overflow in radians") << "1e308";
    QTest::newRow("-1e999 reads as minus infinity") << "-1e999";
}

void TestSolutionMath::hugeAngleLeavesOutTheAimLine()
{
    QFETCH(QString, angle);
    const SceneState s = Constructed(angle.toUtf8().constData(), "20");
    // The distances to the target do not depend on the angle; the aim line and the drop do.
    QCOMPARE(SideCaption(s, 0), std::string("48.95"));
    QCOMPARE(SideCaption(s, 1), std::string("10.75"));
    QCOMPARE(SideCaption(s, 4), std::string("50.12"));
    QVERIFY(SideShowable(s, 0) && SideShowable(s, 1) && SideShowable(s, 4));
    QVERIFY(!SideShowable(s, 2));
    QVERIFY(!SideShowable(s, 3));
    QCOMPARE(Text(GeometryNoAnswer(s)), Text(NoAnswerAngleTooLarge));
}

void TestSolutionMath::motionMessages_data()
{
    QTest::addColumn<float>("drop");
    QTest::addColumn<float>("time");
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("speed");

    // The shown time follows from the shown drop with g = 9.81, the shown speed from the shown
    // aim line over the shown time (69.23 / 2.79 = 24.81).
    QTest::newRow("start-up target")
        << 3819.9937f << 2.7907f << "Free fall time :  t = (2 * 38.20 / 9.81) ^ 0.5 = 2.79 s"
        << "With the free fall time of t = 2.79 s, compute V = ( 69.23 "
           "/ t ) = 24.81 m/s";
    QTest::newRow("a whole number of seconds keeps its decimals")
        << 4414.5f << 3.0f << "Free fall time :  t = (2 * 44.15 / 9.81) ^ 0.5 = 3.00 s"
        << "With the free fall time of t = 3.00 s, compute V = ( 69.23 / t ) = 23.08 m/s";
    QTest::newRow("time just below a whole number")
        << 4397.0f << 2.9941f << "Free fall time :  t = (2 * 43.97 / 9.81) ^ 0.5 = 2.99 s"
        << "With the free fall time of t = 2.99 s, compute V = ( 69.23 / t ) = 23.15 m/s";
    QTest::newRow("time of a quarter second")
        << 5180.90625f << 3.25f << "Free fall time :  t = (2 * 51.81 / 9.81) ^ 0.5 = 3.25 s"
        << "With the free fall time of t = 3.25 s, compute V = ( 69.23 / t ) = 21.30 m/s";
}

void TestSolutionMath::motionMessages()
{
    QFETCH(float, drop);
    QFETCH(float, time);
    QFETCH(QString, fall);
    QFETCH(QString, speed);

    SceneState s = Constructed("45", "20");
    s.Sides[2] = drop;
    const MotionAnswer answer = WorkOutMotion(s);
    QCOMPARE(Text(answer.NoAnswer), std::string());
    QVERIFY(Near(answer.Time, time, 1e-4));
    QCOMPARE(QString::fromStdString(answer.FallMessage), fall);
    QCOMPARE(QString::fromStdString(answer.SpeedMessage), speed);
}

void TestSolutionMath::motionNoAnswer_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<float>("drop"); // replaces the drop unless NaN
    QTest::addColumn<QString>("sentence");

    QTest::newRow("flat angle: drop -6.47")
        << "5" << std::nanf("") << QString::fromUtf8(NoAnswerAimBelowTarget);
    QTest::newRow("aim line through the target")
        << "45" << 0.0f << QString::fromUtf8(NoAnswerAimThroughTarget);
    QTest::newRow("angle beyond every number")
        << "1e999" << std::nanf("") << QString::fromUtf8(NoAnswerAngleTooLarge);
}

void TestSolutionMath::motionNoAnswer()
{
    QFETCH(QString, angle);
    QFETCH(float, drop);
    QFETCH(QString, sentence);

    SceneState s = Constructed(angle.toUtf8().constData(), "20");
    if (!std::isnan(drop))
        s.Sides[2] = drop;
    const MotionAnswer answer = WorkOutMotion(s);
    QCOMPARE(QString::fromUtf8(answer.NoAnswer), sentence);
    QVERIFY(answer.FallMessage.empty());
    QVERIFY(answer.SpeedMessage.empty());
}

void TestSolutionMath::motionDotsEndOnTheirTargets()
{
    const SceneState s = Constructed("45", "20");
    const float dx = MotionStep(s.HeadX, s.AimX);
    const float dy = MotionStep(s.HeadY, s.AimY);
    QCOMPARE(MotionDot(s.HeadX, 0, dx), s.HeadX);
    QVERIFY(Near(MotionDot(s.HeadX, MotionSteps, dx), s.AimX, 0.01));
    QVERIFY(Near(MotionDot(s.HeadY, MotionSteps, dy), s.AimY, 0.01));
    QVERIFY(Near(MotionDot(s.HeadX, 50, dx), (s.HeadX + s.AimX) / 2, 0.01));
    const float dz = MotionStep(s.AimY, s.TargetY);
    QVERIFY(Near(MotionDot(s.AimY, MotionSteps, dz), s.TargetY, 0.01));
}

void TestSolutionMath::bestAngle_data()
{
    QTest::addColumn<float>("targetX");
    QTest::addColumn<float>("targetY");
    QTest::addColumn<QString>("message");

    QTest::newRow("start-up target")
        << StartTargetX << StartTargetY << QString::fromStdString(StartBestAngle);
    // From the shown numbers: arctan(23.09 / -6.05) = -75.32 degrees.
    QTest::newRow("target left of the head: negative angle")
        << 500.0f << StartTargetY
        << QString::fromStdString("Best angle: alpha = arctan (  (12.34 + 10.75 ) / -6.05 ) = "
                                  "-75.32"
               + std::string(50, ' ') + "  Compute the corresponding velocity!");
    QTest::newRow("target straight above the head")
        << 1105.0f << StartTargetY << QString::fromUtf8(NoAnswerTargetAboveHead);
    QTest::newRow("target straight below the head")
        << 1105.0f << 500.0f << QString::fromUtf8(NoAnswerTargetAboveHead);
}

void TestSolutionMath::bestAngle()
{
    QFETCH(float, targetX);
    QFETCH(float, targetY);
    QFETCH(QString, message);
    const SceneState s = Constructed("45", "20", targetX, targetY);
    QCOMPARE(QString::fromStdString(BestAngleMessage(s)), message);
}

void TestSolutionMath::possibleAngles_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("tooSlow");
    QTest::addColumn<QString>("text");

    const QString box = "The initial velocity must be larger or equal to 24.42";
    QTest::newRow("20 is too slow") << "20" << true << box;
    QTest::newRow("just below the shown least speed") << "24.419" << true << box;
    QTest::newRow("text that is no number reads as 0") << "abc" << true << box;
    QTest::newRow("negative speed") << "-30" << true << box;
    QTest::newRow("minus infinity") << "-1e999" << true << box;
    const QString best = "Possible angles: 51.19  and  51.19  degrees";
    QTest::newRow("the shown least speed is accepted") << "24.42" << false << best;
    // Just above the least speed the two angles lie close around the best one, not on it.
    QTest::newRow("24.43, just above the least speed")
        << "24.43" << false << "Possible angles: 50.34  and  52.04  degrees";
    QTest::newRow("24.44") << "24.44" << false << "Possible angles: 49.86  and  52.53  degrees";
    QTest::newRow("24.45 splits the angles")
        << "24.45" << false << "Possible angles: 49.51  and  52.87  degrees";
    QTest::newRow("25") << "25" << false << "Possible angles: 43.50  and  58.88  degrees";
    QTest::newRow("30") << "30" << false << "Possible angles: 29.85  and  72.54  degrees";
    QTest::newRow("huge speed tends to the direct line and straight up")
        << "1e76" << false << "Possible angles: 12.39  and  90.00  degrees";
    QTest::newRow("speed whose square overflows")
        << "1e200" << false << QString::fromUtf8(NoAnswerSpeedTooLarge);
    QTest::newRow("infinite speed") << "1e999" << false << QString::fromUtf8(NoAnswerSpeedTooLarge);
}

void TestSolutionMath::possibleAngles()
{
    QFETCH(QString, speed);
    QFETCH(bool, tooSlow);
    QFETCH(QString, text);

    const SceneState s = Constructed("45", "20");
    QVERIFY(Near(LeastSpeed(s), 24.4232, 1e-4));
    const AnglesAnswer answer = PossibleAngles(s, speed.toStdString());
    QCOMPARE(answer.TooSlow, tooSlow);
    QCOMPARE(QString::fromStdString(answer.Text), text);
}

void TestSolutionMath::possibleAnglesOfTargetAboveHead()
{
    const SceneState s = Constructed("45", "20", 1105, StartTargetY);
    // The least speed is still defined (straight up by 10.75 m), so a slower one gets the box.
    const AnglesAnswer slow = PossibleAngles(s, "10");
    QVERIFY(slow.TooSlow);
    QCOMPARE(slow.Text, std::string("The initial velocity must be larger or equal to 14.52"));
    const AnglesAnswer fast = PossibleAngles(s, "30");
    QVERIFY(!fast.TooSlow);
    QCOMPARE(fast.Text, Text(NoAnswerTargetAboveHead));
}

void TestSolutionMath::velocityDiagramStartUp()
{
    const SceneState s = Constructed("45", "20");
    const VelocityDiagram d = WorkOutVelocityDiagram(s);
    QCOMPARE(Text(d.NoAnswer), std::string());
    QVERIFY(Near(d.Time, 27.907, 1e-3));
    QVERIFY(Near(d.Xv, 2165.66, 0.01));
    QVERIFY(Near(d.Yv, 2185.66, 0.01));
    QVERIFY(Near(d.Yf, 134.51, 0.01));
    QVERIFY(Near(d.Yv - d.Yf, 2051.15, 0.01));
    QVERIFY(Near(d.Ym, 1160.08, 0.01));
    QCOMPARE(d.ViCaption, std::string("Vi = 20.0 m/s"));
    QCOMPARE(d.DvCaption, std::string("dv = 27.3 m/s"));
    QCOMPARE(d.VfCaption, std::string("Vf = 19.3 m/s"));
    QCOMPARE(d.Sentence,
        std::string("Velocity diagram: Vi = 20.0 m/s at 45 degrees, dv = 9.8 * 2.79 = 27.3 m/s, "
                    "Vf = 19.3 m/s."));

    const LabelPlace vi = ViLabelPlace(d, 1000);
    QVERIFY(Near(vi.Left, 2165.66 / 2 - 500, 0.01));
    QVERIFY(Near(vi.Top, 1821.38, 0.01));
    const LabelPlace dv = DvLabelPlace(d);
    QVERIFY(Near(dv.Left, 2265.66, 0.01));
    QVERIFY(Near(dv.Top, 1160.08, 0.01));
    const LabelPlace vf = VfLabelPlace(d, 285);
    QVERIFY(Near(vf.Left, 1082.83, 0.01));
    QVERIFY(Near(vf.Top, 134.51 + 285, 0.01));
}

void TestSolutionMath::initialVelocityIs1500UnitsLong_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::newRow("45 degrees, 20 m/s") << "45"
                                        << "20";
    QTest::newRow("30 degrees, 35 m/s") << "30"
                                        << "35";
    QTest::newRow("80 degrees, 5 m/s") << "80"
                                       << "5";
    QTest::newRow("60 degrees, 1000 m/s") << "60"
                                          << "1000";
    QTest::newRow("negative speed points backwards") << "45"
                                                     << "-20";
}

void TestSolutionMath::initialVelocityIs1500UnitsLong()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    const SceneState s = Constructed(angle.toUtf8().constData(), speed.toUtf8().constData());
    const VelocityDiagram d = WorkOutVelocityDiagram(s);
    QCOMPARE(Text(d.NoAnswer), std::string());
    QVERIFY(Near(std::hypot(d.Xv - s.HeadX, d.Yv - s.HeadY), 1500, 0.01));
    // dv hangs straight down from the tip of Vi; the mean velocity ends halfway down it.
    QVERIFY(d.Yf < d.Yv);
    QVERIFY(Near(d.Ym, (d.Yv + d.Yf) / 2, 0.01));
}

void TestSolutionMath::velocityDiagramNoAnswer_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<bool>("aimAtTarget"); // the target is put exactly on the aim point
    QTest::addColumn<QString>("sentence");

    QTest::newRow("aim line below the target")
        << "5"
        << "20" << false << QString::fromUtf8(NoAnswerAimBelowTarget);
    QTest::newRow("aim line through the target")
        << "45"
        << "20" << true << QString::fromUtf8(NoAnswerAimThroughTarget);
    QTest::newRow("speed 0") << "45"
                             << "0" << false << QString::fromUtf8(NoAnswerSpeedZero);
    QTest::newRow("text that is no speed")
        << "45"
        << "fast" << false << QString::fromUtf8(NoAnswerSpeedZero);
    QTest::newRow("angle of minus infinity")
        << "-1e999"
        << "20" << false << QString::fromUtf8(NoAnswerAngleTooLarge);
    QTest::newRow("speed whose square overflows")
        << "45"
        << "1e200" << false << QString::fromUtf8(NoAnswerSpeedTooLarge);
    QTest::newRow("infinite speed") << "45"
                                    << "1e999" << false << QString::fromUtf8(NoAnswerSpeedTooLarge);
}

void TestSolutionMath::velocityDiagramNoAnswer()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(bool, aimAtTarget);
    QFETCH(QString, sentence);

    SceneState s = Constructed(angle.toUtf8().constData(), speed.toUtf8().constData());
    if (aimAtTarget)
        s.TargetY = s.AimY;
    const VelocityDiagram d = WorkOutVelocityDiagram(s);
    QCOMPARE(QString::fromUtf8(d.NoAnswer), sentence);
    QVERIFY(d.ViCaption.empty() && d.DvCaption.empty() && d.VfCaption.empty());
}

void TestSolutionMath::barbs_data()
{
    QTest::addColumn<QList<double>>("vector"); // x1, y1, x2, y2
    QTest::newRow("to the right") << QList<double> { 0, 0, 1000, 0 };
    QTest::newRow("straight down") << QList<double> { 2165.66, 2185.66, 2165.66, 134.51 };
    QTest::newRow("up and left") << QList<double> { 1105, 1125, -300, 4000 };
    QTest::newRow("shorter than a barb") << QList<double> { 10, 10, 20, 15 };
}

void TestSolutionMath::barbs()
{
    QFETCH(QList<double>, vector);
    const double x2 = vector[2], y2 = vector[3];
    const VectorBarbs b = BarbsOf(vector[0], vector[1], x2, y2, 9615);
    QVERIFY(b.Drawable);
    const double shaft = std::atan2(vector[1] - y2, vector[0] - x2); // from the tip backwards
    const double ends[2][2] = { { b.X1, b.Y1 }, { b.X2, b.Y2 } };
    const double turns[2] = { BarbAngle, -BarbAngle };
    for (int k = 0; k < 2; ++k) {
        const double dx = ends[k][0] - x2, dy = ends[k][1] - y2;
        QVERIFY(Near(std::hypot(dx, dy), 192.3, 0.01));
        const double turn = std::remainder(std::atan2(dy, dx) - shaft, 2 * std::numbers::pi);
        QVERIFY(Near(turn, turns[k], 1e-4));
    }
}

void TestSolutionMath::barbsOfUndrawableVectors_data()
{
    QTest::addColumn<QList<double>>("vector");
    QTest::newRow("length 0") << QList<double> { 1105, 1125, 1105, 1125 };
    QTest::newRow("tip not a number") << QList<double> { 0, 0, std::nan(""), 5 };
    QTest::newRow("infinite start")
        << QList<double> { -std::numeric_limits<double>::infinity(), 0, 5, 5 };
}

void TestSolutionMath::barbsOfUndrawableVectors()
{
    QFETCH(QList<double>, vector);
    QVERIFY(!BarbsOf(vector[0], vector[1], vector[2], vector[3], 9615).Drawable);
}

QTEST_GUILESS_MAIN(TestSolutionMath)
#include "tst_solutionmath.moc"
