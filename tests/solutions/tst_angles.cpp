// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "support/SolutionsFixture.h"

#include <QTest>

namespace {

// The scene after RESET, ADJUST and Geometry, with an earlier message hidden in Label9.
struct Constructed {
    SceneState s;
    FakeSolutionWindow w;

    explicit Constructed(float targetX = StartTargetX)
    {
        s = AimedScene("45", "20", targetX);
        RecordingCanvas scratch;
        FakeSolutionWindow construction;
        ShowGeometry(scratch, s, construction);
        w.message = "earlier";
    }
};

} // namespace

class TestAngles : public QObject {
    Q_OBJECT
private slots:
    void bestAngle_data();
    void bestAngle();
    void possibleAngles_data();
    void possibleAngles();
};

void TestAngles::bestAngle_data()
{
    QTest::addColumn<float>("targetX");
    QTest::addColumn<QString>("message");
    QTest::newRow("start-up target")
        << StartTargetX
        << QString::fromStdString("Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19"
               + std::string(50, ' ') + "  Compute the corresponding velocity!");
    QTest::newRow("target straight above the head")
        << 1105.0f << QString::fromUtf8(NoAnswerTargetAboveHead);
}

void TestAngles::bestAngle()
{
    QFETCH(float, targetX);
    QFETCH(QString, message);
    Constructed c(targetX);
    const SceneState before = c.s;
    ShowBestAngle(c.s, c.w);

    QCOMPARE(QString::fromStdString(c.w.message), message);
    QVERIFY(c.w.messageVisible);
    QVERIFY(c.w.errors.empty());
    QCOMPARE(c.s.Sides, before.Sides);
}

void TestAngles::possibleAngles_data()
{
    QTest::addColumn<float>("targetX");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("error"); // empty: no message box
    QTest::addColumn<QString>("message");

    const QString box = "The initial velocity must be larger or equal to 24.42";
    QTest::newRow("too slow: the box, nothing else") << StartTargetX << "20" << box << "earlier";
    QTest::newRow("no number reads as 0") << StartTargetX << "abc" << box << "earlier";
    QTest::newRow("the least speed as the box shows it")
        << StartTargetX << "24.42" << QString() << "Possible angles: 51.19  and  51.19  degrees";
    QTest::newRow("30 m/s") << StartTargetX << "30" << QString()
                            << "Possible angles: 29.85  and  72.54  degrees";
    QTest::newRow("target straight above the head")
        << 1105.0f << "30" << QString() << QString::fromUtf8(NoAnswerTargetAboveHead);
    QTest::newRow("infinite speed")
        << StartTargetX << "1e999" << QString() << QString::fromUtf8(NoAnswerSpeedTooLarge);
}

void TestAngles::possibleAngles()
{
    QFETCH(float, targetX);
    QFETCH(QString, speed);
    QFETCH(QString, error);
    QFETCH(QString, message);
    Constructed c(targetX);
    c.w.speedText = speed.toStdString();
    ShowPossibleAngles(c.s, c.w);

    if (error.isEmpty()) {
        QVERIFY(c.w.errors.empty());
        QVERIFY(c.w.messageVisible);
    } else {
        QCOMPARE(c.w.errors.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(c.w.errors[0]), error);
        QVERIFY(!c.w.messageVisible);
        QCOMPARE(c.w.events, std::vector<std::string> { "ShowError" });
    }
    QCOMPARE(QString::fromStdString(c.w.message), message);
    QVERIFY(WindowShowsOnlyNumbers(c.w));
}

QTEST_GUILESS_MAIN(TestAngles)
#include "tst_angles.moc"
