// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "SessionDriver.h"

#include <QtTest>

namespace {

int Setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers slow every event down a few times over: half the sessions keep the run short.
constexpr int UsualSessions = 100;
#else
constexpr int UsualSessions = 200;
#endif

QtMessageHandler QtTestHandler = nullptr;

// The offscreen platform can neither raise a window nor pass on its size hints, and says so
// each time a window asks: in a run of thousands of sessions those notes would use up the
// messages that the test log keeps.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    QtTestHandler(type, context, message);
}

// Faults planted in a window by extra handlers, each of a kind that the sessions check for.
enum class Fault { ProblemsAfterAdjust, ShootAfterFlight, ShortArrow, NanReadout };

void Plant(Form1& f, Fault fault)
{
    Form1Controls& ui = f.Ui;
    switch (fault) {
    case Fault::ProblemsAfterAdjust:
        QObject::connect(
            ui.Command4, &QPushButton::clicked, &f, [&ui] { ui.Motion->setEnabled(true); });
        break;
    case Fault::ShootAfterFlight:
        // Runs when SHOOT's own handler has returned, after the flight.
        QObject::connect(
            ui.Command2, &QPushButton::clicked, &f, [&ui] { ui.Command2->setEnabled(true); });
        break;
    case Fault::ShortArrow:
        QObject::connect(ui.Command1, &QPushButton::clicked, &f, [&f] { f.S.TailX += 50; });
        break;
    case Fault::NanReadout:
        QObject::connect(ui.Command1, &QPushButton::clicked, &f,
            [&ui] { ui.Label4->setText(QStringLiteral("nan  22.00")); });
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Fault)

// Random sessions of a pupil at the main window. Each row is one session of a fresh window,
// replayable from its seed:
//   BOWSHOT_SESSIONS        sessions to run (200, 100 under AddressSanitizer), seeds
//                           BOWSHOT_SESSION_FIRST (1) onwards
//   BOWSHOT_SESSION_EVENTS  events per session (300)
//   BOWSHOT_SESSION_SEED    runs that one seed only
//   BOWSHOT_SESSION_TRACE   writes out every event as it is given
class TestSessions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void session_data();
    void session();
    void noticesPlantedFaults_data();
    void noticesPlantedFaults();
    void cleanupTestCase();

private:
    SessionFigures total_;
    int sessions_ = 0;
};

void TestSessions::initTestCase()
{
    QtTestHandler = qInstallMessageHandler(QuietPlatform);
}

void TestSessions::init()
{
    // A problems window left open by the session before would take the focus from this one.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2")
            delete window;
    }
}

void TestSessions::session_data()
{
    QTest::addColumn<uint>("seed");
    if (qEnvironmentVariableIsSet("BOWSHOT_SESSION_SEED")) {
        const auto seed = static_cast<uint>(Setting("BOWSHOT_SESSION_SEED", 0));
        QTest::addRow("seed %u", seed) << seed;
        return;
    }
    const int first = Setting("BOWSHOT_SESSION_FIRST", 1);
    const int count = Setting("BOWSHOT_SESSIONS", UsualSessions);
    for (int i = 0; i < count; ++i) {
        const auto seed = static_cast<uint>(first + i);
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestSessions::session()
{
    QFETCH(uint, seed);
    Form1Driver d;
    SessionDriver session(d, seed, Setting("BOWSHOT_SESSION_EVENTS", 300));
    const bool passed = session.Run();
    total_.Add(session.Figures());
    ++sessions_;
    if (!passed) {
        qInfo("the last events of seed %u (those given inside a handler follow it):", seed);
        for (const std::string& event : session.RecentEvents())
            qInfo("  %s", event.c_str());
    }
    QVERIFY2(passed, session.Failure().c_str());
}

void TestSessions::noticesPlantedFaults_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("ADJUST offers the problems without the construction")
        << Fault::ProblemsAfterAdjust << "Motion should be off";
    QTest::newRow("SHOOT is offered again after its flight")
        << Fault::ShootAfterFlight << "SHOOT should be off";
    QTest::newRow("RESET leaves the arrow short") << Fault::ShortArrow << "the arrow is";
    QTest::newRow("RESET writes nan into the target read-out")
        << Fault::NanReadout << "Label4 shows \"nan  22.00\"";
}

void TestSessions::noticesPlantedFaults()
{
    QFETCH(Fault, fault);
    QFETCH(QString, notice);
    std::string failure;
    for (uint seed = 1; seed <= 5 && failure.empty(); ++seed) {
        Form1Driver d;
        Plant(d.form, fault);
        SessionDriver session(d, seed, 300);
        if (!session.Run())
            failure = session.Failure();
    }
    QVERIFY2(QString::fromStdString(failure).contains(notice), failure.c_str());
}

void TestSessions::cleanupTestCase()
{
    if (sessions_ == 0)
        return;
    const SessionFigures& t = total_;
    qInfo("%d sessions, %lld events (%lld at the top, %lld in flights, %lld in waits of the "
          "demonstration, %lld in celebrations, %lld message boxes answered), %lld turns of the "
          "event loop; the arrow checked at %lld turns, moved off the picture at %lld, out of "
          "range at %lld; %lld shots, %lld hits, %lld demonstrations, %lld drops, nesting up to "
          "%lld long actions",
        sessions_, t.Events, t.AtTop, t.InFlight, t.InWait, t.InCelebration, t.Boxes, t.Turns,
        t.ArrowsChecked, t.ArrowsUnchecked, t.HeadsOffRange, t.Shots, t.Hits, t.Demonstrations,
        t.Drops, t.DeepestNesting);
    if (sessions_ < 100)
        return;
    // A hundred sessions or more give events during every long action: the driver reaches
    // the states that it is meant to reach, a flight started during the demonstration among
    // them, and never more actions at once than that.
    QVERIFY(t.InFlight > 0);
    QVERIFY(t.InWait > 0);
    QVERIFY(t.InCelebration > 0);
    QVERIFY(t.Boxes > 0);
    QVERIFY(t.Drops > 0);
    QCOMPARE(t.DeepestNesting, 2LL);
}

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"
