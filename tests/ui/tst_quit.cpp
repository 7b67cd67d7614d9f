// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include <QProcess>
#include <QTest>

// QUIT ends the program at once from any depth of nested handlers, with status 0. The probe
// program presses QUIT inside a flight, a hit celebration or a timed wait.
class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void quitEndsProgramFromInside_data();
    void quitEndsProgramFromInside();
};

void TestQuit::quitEndsProgramFromInside_data()
{
    QTest::addColumn<QString>("depth");
    QTest::newRow("during a flight") << "flight";
    QTest::newRow("during the celebration of a hit") << "celebration";
    QTest::newRow("during a wait of the demonstration") << "demonstration";
    QTest::newRow("during a paused flight") << "paused";
}

void TestQuit::quitEndsProgramFromInside()
{
    QFETCH(QString, depth);
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QUIT_PROBE), { depth });
    QVERIFY(probe.waitForStarted());
    QVERIFY2(probe.waitForFinished(10000), "still running after 10 s");
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(probe.readAllStandardOutput()),
        QStringLiteral("QUIT from %1\n").arg(depth));
}

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
