// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "scene/Number.h"
#include "scene/StatusText.h"
#include "support/StartState.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A whole shot with the start-up target, unpaced and undrawn, as the flight loop steps it.
std::string ShotSentence(const char* angle, const char* speed)
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    ComputeAim(s, angle, speed);
    ResetArrow(s);
    FlightProgress progress;
    BeginFlight(s, progress);
    do {
        StepArrow(s, progress);
        RecordStep(s, progress);
        if (HeadHitsTarget(s)) {
            s.Hit = true;
            break;
        }
    } while (FlightGoesOn(s));
    return StatusAfterFlight(s, progress, "Press RESET to go on.");
}

} // namespace

// The status line's sentences, character for character.
class TestStatusText : public QObject {
    Q_OBJECT
private slots:
    void fixedSentences();
    void afterAdjust_data();
    void afterAdjust();
    void afterFlight_data();
    void afterFlight();
    void flightOutOfReach();
    void passingHeight_data();
    void passingHeight();
    void wholeNumbers_data();
    void wholeNumbers();
};

// Which texts the status line takes for numbers as they stand.
void TestStatusText::wholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("decimal") << "24.43" << true;
    QTest::newRow("blanks inside") << " 2 0 " << true;
    QTest::newRow("signed exponent") << "-1.5e-3" << true;
    QTest::newRow("leading period") << ".5" << true;
    QTest::newRow("letter O") << "2O" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "  " << false;
    QTest::newRow("two periods") << "1.2.3" << false;
    QTest::newRow("exponent without digits") << "5e" << false;
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("comma") << "22,5" << false;
}

void TestStatusText::wholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QCOMPARE(ReadsWhole(text.toStdString()), whole);
}

void TestStatusText::fixedSentences()
{
    QCOMPARE(StatusAtStart(), std::string("Press RESET to begin."));
    QCOMPARE(StatusAfterReset(), std::string("Type an angle and a speed, then press ADJUST."));
    QCOMPARE(
        StatusAfterDrop(true), std::string("The target has moved: press ADJUST to aim again."));
    QCOMPARE(
        StatusAfterDrop(false), std::string("The target has moved: press RESET to aim again."));
    QCOMPARE(StatusPaused(false), std::string("Paused: P resumes, . steps."));
    QCOMPARE(StatusPaused(true), std::string("Paused in slow motion: P resumes, . steps."));
    QCOMPARE(StatusInFlight(false),
        std::string("The arrow is in flight: P pauses it, S slows it down."));
    QCOMPARE(StatusInFlight(true),
        std::string(
            "The arrow is in flight in slow motion: P pauses it, S brings back real time."));
}

void TestStatusText::afterAdjust_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("sentence");
    const QString next = QStringLiteral("Press SHOOT to fire, or open Solutions.");
    QTest::newRow("both numbers") << "45"
                                  << "20" << next;
    QTest::newRow("blanks and exponents are numbers too") << " 4 5 "
                                                          << "2e1" << next;
    QTest::newRow("a letter O in the speed") << "45"
                                             << "2O"
                                             << "The speed field reads \"2O\" as 2 m/s. " + next;
    QTest::newRow("an empty angle") << ""
                                    << "20"
                                    << "The angle field reads \"\" as 0 degrees. " + next;
    QTest::newRow("both fields")
        << "4x5"
        << "1.2.3"
        << "The angle field reads \"4x5\" as 4 degrees. The speed field reads \"1.2.3\" as 1.2 "
           "m/s. "
            + next;
    QTest::newRow("a long text is cut")
        << "45"
        << "20 metres per second, please"
        << "The speed field reads \"20 metres per se...\" as 20 m/s. " + next;
    QTest::newRow("a number beyond every float")
        << "9e307e7"
        << "20"
        << "The angle field reads \"9e307e7\" as a number too large to use. " + next;
    QTest::newRow("a number too large to use")
        << "45"
        << "1e999x"
        << "The speed field reads \"1e999x\" as a number too large to use. " + next;
}

void TestStatusText::afterAdjust()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(QString, sentence);
    QCOMPARE(
        QString::fromStdString(StatusAfterAdjust(angle.toStdString(), speed.toStdString(), true)),
        sentence);
    // Until the construction has been chosen the problems are withdrawn, and the sentence says
    // what comes first.
    QString first = sentence;
    first.replace(QStringLiteral("open Solutions."),
        QStringLiteral("open Solutions and choose Geometry first."));
    QCOMPARE(
        QString::fromStdString(StatusAfterAdjust(angle.toStdString(), speed.toStdString(), false)),
        first);
}

void TestStatusText::afterFlight_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("sentence");
    const QString next = QStringLiteral(" Press RESET to go on.");
    QTest::newRow("the best angle hits") << "51.19"
                                         << "24.43"
                                         << "Hit after 3.17 s, highest point 29.74 m." + next;
    QTest::newRow("the default shot passes below the target")
        << "45"
        << "20"
        << "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 "
           "s, "
           "highest point 21.45 m."
            + next;
    QTest::newRow("a steep shot passes above the target") << "70"
                                                          << "30"
                                                          << "Missed: the arrow passed 12.22 m "
                                                             "above the target and came down at "
                                                             "74.00 m after 6.14 s, highest point "
                                                             "51.80 m."
            + next;
    QTest::newRow("a fast flat shot passes the target and leaves the field")
        << "5"
        << "100"
        << "Missed: the arrow passed 7.65 m below the target and left the field at 193.35 m after "
           "1.83 s, "
           "highest point 15.13 m."
            + next;
    QTest::newRow("a slow shot comes down short") << "45"
                                                  << "15"
                                                  << "Missed: the arrow came down 17.61 m short of "
                                                     "the target, at 42.39 m after 2.96 s, highest "
                                                     "point 16.99 m."
            + next;
    QTest::newRow("no speed drops from home")
        << "0"
        << "0"
        << "Missed: the arrow came down 48.95 m short of the target, at 11.05 m after 1.53 s, "
           "highest point 11.25 m."
            + next;
    QTest::newRow("a shot backwards flies away from the target") << "45"
                                                                 << "-10"
                                                                 << "Missed: the arrow flew away "
                                                                    "from the target and came "
                                                                    "down at 4.26 m after 0.96 s, "
                                                                    "highest point 11.14 m."
            + next;
}

void TestStatusText::afterFlight()
{
    QFETCH(QString, angle);
    QFETCH(QString, speed);
    QFETCH(QString, sentence);
    QCOMPARE(QString::fromStdString(ShotSentence(qPrintable(angle), qPrintable(speed))), sentence);
}

void TestStatusText::passingHeight_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("speed");
    QTest::newRow("the default shot, far below") << 45.0 << 20.0;
    QTest::newRow("a steep shot, above") << 70.0 << 30.0;
    QTest::newRow("a fast flat shot, below") << 5.0 << 100.0;
}

// The height at the target's distance, interpolated between the two steps around it, is the
// parabola's there: the steps lie on it, and it bends by less than a millimetre within one.
void TestStatusText::passingHeight()
{
    QFETCH(double, angle);
    QFETCH(double, speed);
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    ComputeAim(s, std::to_string(angle), std::to_string(speed));
    ResetArrow(s);
    const double startX = s.HeadX, startY = s.HeadY, vx = s.Vx, vy = s.Vy;
    FlightProgress progress;
    BeginFlight(s, progress);
    while (FlightGoesOn(s) && !progress.PassedTarget)
        StepArrow(s, progress);
    QVERIFY(progress.PassedTarget);
    const double t = (s.TargetX - startX) / vx;
    const double exact = startY + vy * t - Gravity / 2 * t * t - s.TargetY;
    QVERIFY2(std::abs(progress.PassedAbove - exact) < 0.1, // scene units: a millimetre
        qPrintable(QString::number(progress.PassedAbove) + " against " + QString::number(exact)));
}

// A head beyond every float is not written as a number.
void TestStatusText::flightOutOfReach()
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    s.StepCount = 20;
    s.HeadX = std::numeric_limits<float>::infinity();
    FlightProgress progress;
    progress.HighestY = std::numeric_limits<float>::infinity();
    QCOMPARE(StatusAfterFlight(s, progress, "Press RESET to go on."),
        std::string("Missed: the arrow flew out of reach after 0.30 s. Press RESET to go on."));
}

QTEST_GUILESS_MAIN(TestStatusText)
#include "tst_statustext.moc"
