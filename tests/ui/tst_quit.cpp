// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include <QProcess>
#include <QTest>

// QUIT ends the program through the event loop's own exit from every state, with status 0
// and within a tenth of a second. The probe program presses it in each.
class TestQuit : public QObject {
    Q_OBJECT
private slots:
    void quitEndsProgramFromInside_data();
    void quitEndsProgramFromInside();
};

void TestQuit::quitEndsProgramFromInside_data()
{
    QTest::addColumn<QString>("depth");
    QTest::newRow("idle") << "idle";
    QTest::newRow("during a flight") << "flight";
    QTest::newRow("during a paused flight") << "paused";
    QTest::newRow("during the celebration of a hit") << "celebration";
    QTest::newRow("demonstration: uniform motion") << "demonstration-motion";
    QTest::newRow("demonstration: the arrow stopped") << "demonstration-stop";
    QTest::newRow("demonstration: free fall") << "demonstration-fall";
    QTest::newRow("demonstration: the result") << "demonstration-result";
    QTest::newRow("with the message box open") << "messagebox";
    QTest::newRow("with the target held") << "drag";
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
    const QStringList lines
        = QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("QUIT from %1").arg(depth));
    // Out through the event loop at once, the window and its suspended actions destroyed.
    const int ms = lines[1].section(' ', 2, 2).toInt();
    QVERIFY2(lines[1].startsWith("ended after ") && ms < 100, qPrintable(lines[1]));
}

QTEST_GUILESS_MAIN(TestQuit)
#include "tst_quit.moc"
