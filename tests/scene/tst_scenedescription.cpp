#include "scene/SceneDescription.h"

#include <QTest>

// The text that a screen reader reads out for the canvas.
class TestSceneDescription : public QObject {
    Q_OBJECT
private slots:
    void describeScene_data();
    void describeScene();
};

namespace {

SceneState Scene(float headX, float headY, bool shot, bool hit)
{
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.HeadX = headX;
    s.HeadY = headY;
    s.TargetX = StartTargetX;
    s.TargetY = StartTargetY;
    s.Shot = shot;
    s.Hit = hit;
    return s;
}

} // namespace

void TestSceneDescription::describeScene_data()
{
    QTest::addColumn<float>("headX");
    QTest::addColumn<float>("headY");
    QTest::addColumn<bool>("shot");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");

    const QString target = QStringLiteral("Target at 60.00 m, 22.00 m. ");
    QTest::newRow("arrow at home before any shot")
        << 1105.f << 1125.f << false << false << QString()
        << "Arrow head at 11.05 m, 11.25 m. " + target + "The arrow is on the bow.";
    QTest::newRow("arrow in flight or fallen short")
        << 3000.5f << -4.f << true << false << QString()
        << "Arrow head at 30.00 m, -0.04 m. " + target + "The shot has not hit the target.";
    QTest::newRow("arrow in the target")
        << 5950.f << 2230.f << true << true << QString()
        << "Arrow head at 59.50 m, 22.30 m. " + target + "The last shot hit the target.";
    QTest::newRow("aimed again after a hit") << 1105.f << 1125.f << false << true << QString()
                                             << "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. The last shot hit the target.";
    QTest::newRow("message of two lines read as one")
        << 1105.f << 1125.f << false << false << QStringLiteral("First line\rsecond line\nthird")
        << "Arrow head at 11.05 m, 11.25 m. " + target
            + "The arrow is on the bow. Message: First line second line third";
}

void TestSceneDescription::describeScene()
{
    QFETCH(float, headX);
    QFETCH(float, headY);
    QFETCH(bool, shot);
    QFETCH(bool, hit);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    const SceneState s = Scene(headX, headY, shot, hit);
    QCOMPARE(QString::fromStdString(DescribeScene(s, message.toStdString())), expected);
}

QTEST_GUILESS_MAIN(TestSceneDescription)
#include "tst_scenedescription.moc"
