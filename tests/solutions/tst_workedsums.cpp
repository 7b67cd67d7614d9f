// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Number.h"
#include "scene/SolutionMath.h"
#include "support/StartState.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

struct Scene {
    const char* Name;
    float TargetX, TargetY; // scene units
    const char* Angle;
    const char* Speed;
    const char* ProblemThreeSpeed; // typed for Problem 3; fast enough for two angles
};

// Scenes a teacher sets up: the start-up one, the target moved to the ground, low and near,
// high and far, steep above the head, behind the archer.
const Scene Scenes[] = {
    { "start-up target, 45 degrees, 20 m/s", 6000, 2200, "45", "20", "25" },
    { "start-up target, speed just above the least", 6000, 2200, "45", "20", "24.43" },
    { "target dropped on the ground", 6000, 625, "45", "20", "30" },
    { "low target near the archer", 2500, 300, "30", "15", "12" },
    { "high target far away", 9000, 7000, "60", "40", "45" },
    { "target steeply above the head", 1600, 3000, "80", "25", "25" },
    { "target behind the archer", 500, 2200, "-80", "20", "20" },
};

const char* const Sums[] = { "free fall time", "launch speed", "best angle", "possible angles",
    "least speed", "aim line", "direct distance", "velocity change", "final velocity" };

const QString Number = QStringLiteral("(-?\\d+(?:\\.\\d+)?)");

// The numbers of a sentence in the places the pattern's %n mark, or a failure.
QList<double> Numbers(const std::string& sentence, QString pattern)
{
    pattern.replace(QLatin1String("%n"), Number);
    const QRegularExpressionMatch match
        = QRegularExpression(pattern).match(QString::fromStdString(sentence));
    QList<double> numbers;
    if (!match.hasMatch())
        return numbers;
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
        numbers << match.captured(i).toDouble();
    return numbers;
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace

// Every sum the worked solutions show, worked again by hand from the numbers shown: the result
// shown must follow to its last digit (one unit of that digit is allowed for rounding).
class TestWorkedSums : public QObject {
    Q_OBJECT
private slots:
    void checksOutByHand_data();
    void checksOutByHand();
};

void TestWorkedSums::checksOutByHand_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("sum");
    for (int i = 0; i < int(std::size(Scenes)); ++i) {
        for (const char* sum : Sums) {
            const QByteArray name = QByteArray(Scenes[i].Name) + ": " + sum;
            QTest::newRow(name.constData()) << i << QString::fromLatin1(sum);
        }
    }
}

void TestWorkedSums::checksOutByHand()
{
    QFETCH(int, scene);
    QFETCH(QString, sum);
    const Scene& row = Scenes[scene];
    SceneState s = StartState();
    s.TargetX = row.TargetX;
    s.TargetY = row.TargetY;
    ComputeAim(s, row.Angle, row.Speed);
    ComputeSides(s);

    // The construction's labels, as a pupil copies them.
    const double across = ToNumber(SideCaption(s, 0));
    const double height = ToNumber(SideCaption(s, 1));
    const double drop = ToNumber(SideCaption(s, 2));
    const double aimLine = ToNumber(SideCaption(s, 3));
    const double direct = ToNumber(SideCaption(s, 4));
    const double unit2 = 0.01 + 1e-9; // one unit of two decimals
    const double unit1 = 0.1 + 1e-9;

    const MotionAnswer motion = WorkOutMotion(s);
    QCOMPARE(std::string(motion.NoAnswer), std::string());
    const QList<double> fall = Numbers(
        motion.FallMessage, "^Free fall time :  t = \\(2 \\* %n / %n\\) \\^ 0\\.5 = %n s$");
    QCOMPARE(fall.size(), 3);

    if (sum == "free fall time") {
        QCOMPARE(fall[0], drop); // the drop of the construction
        QCOMPARE(fall[1], 9.81);
        QVERIFY2(std::abs(fall[2] - std::sqrt(2 * fall[0] / fall[1])) <= unit2,
            motion.FallMessage.c_str());
    } else if (sum == "launch speed") {
        const QList<double> speed = Numbers(motion.SpeedMessage,
            "^With the free fall time of t = %n s, compute V = \\( %n / t \\) = %n m/s$");
        QCOMPARE(speed.size(), 3);
        QCOMPARE(speed[0], fall[2]); // the time just worked out
        QCOMPARE(speed[1], aimLine);
        QVERIFY2(std::abs(speed[2] - speed[1] / speed[0]) <= unit2, motion.SpeedMessage.c_str());
    } else if (sum == "best angle") {
        const std::string message = BestAngleMessage(s);
        const QList<double> best
            = Numbers(message, "^Best angle: alpha = arctan \\(  \\(%n \\+ %n \\) / %n \\) = %n ");
        QCOMPARE(best.size(), 4);
        QCOMPARE(best[0], direct);
        QCOMPARE(best[1], height);
        QCOMPARE(best[2], across);
        QVERIFY2(std::abs(best[3] - Degrees(std::atan((best[0] + best[1]) / best[2]))) <= unit2,
            message.c_str());
    } else if (sum == "possible angles") {
        // By the textbook formula from the construction's d and h, the typed speed and the
        // flight's g: tan(alpha) = (v^2 -+ sqrt(v^4 - g (g d^2 + 2 h v^2))) / (g d).
        const AnglesAnswer answer = PossibleAngles(s, row.ProblemThreeSpeed);
        QVERIFY2(!answer.TooSlow, answer.Text.c_str());
        const QList<double> angles
            = Numbers(answer.Text, "^Possible angles: %n  and  %n  degrees$");
        QCOMPARE(angles.size(), 2);
        const double v = ToNumber(row.ProblemThreeSpeed), g = Gravity;
        const double root
            = std::sqrt(v * v * v * v - g * (g * across * across + 2 * height * v * v));
        const double flat = Degrees(std::atan((v * v - root) / (g * across)));
        const double steep = Degrees(std::atan((v * v + root) / (g * across)));
        QVERIFY2(std::abs(angles[0] - flat) <= unit2, qPrintable(QString::number(flat)));
        QVERIFY2(std::abs(angles[1] - steep) <= unit2, qPrintable(QString::number(steep)));
    } else if (sum == "least speed") {
        const AnglesAnswer answer = PossibleAngles(s, "0");
        QVERIFY(answer.TooSlow);
        const QList<double> least
            = Numbers(answer.Text, "^The initial velocity must be larger or equal to %n$");
        QCOMPARE(least.size(), 1);
        QVERIFY2(std::abs(least[0] - std::sqrt(Gravity * (height + direct))) <= unit2,
            answer.Text.c_str());
    } else if (sum == "aim line") {
        // The rise of the aim line over d is the drop plus the height.
        QVERIFY(std::abs(aimLine - std::hypot(across, drop + height)) <= unit2);
    } else if (sum == "direct distance") {
        QVERIFY(std::abs(direct - std::hypot(across, height)) <= unit2);
    } else {
        const VelocityDiagram d = WorkOutVelocityDiagram(s);
        QCOMPARE(std::string(d.NoAnswer), std::string());
        const QList<double> diagram = Numbers(d.Sentence,
            "^Velocity diagram: Vi = %n m/s at %n degrees, dv = 9\\.8 \\* %n = %n m/s, Vf = %n "
            "m/s\\.$");
        QCOMPARE(diagram.size(), 5);
        // The canvas's captions carry the same numbers.
        QVERIFY(d.Sentence.find(d.ViCaption + " at ") != std::string::npos);
        QVERIFY(d.Sentence.find(" = " + d.DvCaption.substr(5) + ", ") != std::string::npos);
        QVERIFY(d.Sentence.find(d.VfCaption + ".") != std::string::npos);
        QCOMPARE(diagram[2], fall[2]); // the fall's time as Problem 1 shows it
        if (sum == "velocity change") {
            QVERIFY2(std::abs(diagram[3] - 9.8 * diagram[2]) <= unit1, d.Sentence.c_str());
        } else {
            const double heading = diagram[1] * std::numbers::pi / 180;
            const double vf = std::hypot(
                diagram[0] * std::cos(heading), diagram[0] * std::sin(heading) - diagram[3]);
            QVERIFY2(std::abs(diagram[4] - vf) <= unit1, d.Sentence.c_str());
        }
    }
}

QTEST_GUILESS_MAIN(TestWorkedSums)
#include "tst_workedsums.moc"
