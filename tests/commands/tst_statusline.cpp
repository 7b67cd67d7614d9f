// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "commands/TargetDrag.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The buttons and menu items by the words that name them on the screen.
const std::vector<std::pair<const char*, Control>> Names {
    { "RESET", Control::Command1 },
    { "ADJUST", Control::Command4 },
    { "SHOOT", Control::Command2 },
    { "QUIT", Control::Command3 },
    { "Problems", Control::Problem },
    { "Solutions", Control::Solution },
    { "Geometry", Control::Geometry },
    { "Initial Velocity", Control::Motion },
    { "Best Angle", Control::BestAngle },
    { "Possible Angles", Control::Angle },
    { "Velocity Diagram", Control::VelocityDiagram },
};

std::vector<Control> NamedIn(const QString& sentence)
{
    std::vector<Control> named;
    for (const auto& [words, control] : Names) {
        const QRegularExpression word(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QLatin1String(words))));
        if (word.match(sentence).hasMatch())
            named.push_back(control);
    }
    return named;
}

// Runs a row's events one after another, as a pupil gives them: those that follow SHOOT come
// one per step of the flight (a token "land" lets it end first), those that follow P while the
// flight waits paused. Right after the last event the status line and the enabled states are
// taken; a flight still running then is resumed and let land.
struct Session {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;
    QStringList events;
    qsizetype next = 0;
    bool taken = false;
    std::string status;
    EnabledStates enabled;
    bool paused = false;

    explicit Session(QStringList script)
        : events(std::move(script))
    {
        StartScene(s, view, 9615, 8175);
        view.onFlightStep = [this] {
            if (!taken && next < events.size() && events[next] != "land")
                Give(events[next++]);
            else if (next == events.size())
                Take();
        };
        view.onEvents = [this] {
            if (!taken && next < events.size() && events[next] != "land") {
                Give(events[next++]);
                return;
            }
            Take();
            if (view.pace.Paused)
                PauseKey(view);
        };
    }

    void Run()
    {
        while (next < events.size()) {
            const QString event = events[next++];
            if (event != "land")
                Give(event);
        }
        Take();
    }

    void Take()
    {
        if (taken)
            return;
        taken = true;
        status = view.status;
        enabled = view.enabled;
        paused = view.pace.Paused && Running(view.actions, LongAction::Flight);
    }

    void Give(const QString& event)
    {
        if (event == "RESET")
            Command1Click(s, view);
        else if (event == "ADJUST")
            Command4Click(s, view);
        else if (event == "SHOOT")
            Command2Click(s, view);
        else if (event == "aim at the target") {
            view.angleText = "51.19";
            view.speedText = "24.43";
        } else if (event == "edit") {
            view.speedText = "25";
            Text1Change(view);
        } else if (event == "drop") {
            Picture1MouseDown(s, view, s.TargetX, s.TargetY);
            Picture1MouseUp(s, view, 5000, 2000);
        } else if (event == "Geometry")
            GeometryClick(s, view);
        else if (event == "Problem 1")
            MotionClick(s, view);
        else if (event == "Problem 2")
            BestAngleClick(s, view);
        else if (event == "Velocity Diagram")
            VelocityDiagramClick(s, view);
        else if (event == "P")
            PauseKey(view);
        else if (event == "S")
            SlowMotionKey(view);
        else
            QFAIL(qPrintable("no such event: " + event));
    }
};

} // namespace

// The status line after every event of the enabled-state rules and of the flight's pace: it
// names only buttons and menu items that are enabled at that moment, says "Paused" only while a
// flight is paused, and says what the moment asks for.
class TestStatusLine : public QObject {
    Q_OBJECT
private slots:
    void hintsCanBeFollowed_data();
    void hintsCanBeFollowed();
    void pauseDuringTheCelebration();
    void demonstrationToldBeforeItsFirstMessage();
};

void TestStatusLine::hintsCanBeFollowed_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("says");
    const QStringList aimed { "RESET", "ADJUST" };
    const QStringList flying = aimed + QStringList { "SHOOT" };
    const QStringList pausedFlight = flying + QStringList { "P" };
    const QStringList shot = flying + QStringList { "land" };

    QTest::newRow("start-up") << QStringList() << "Press RESET to begin.";
    QTest::newRow("RESET") << QStringList { "RESET" } << "press ADJUST";
    QTest::newRow("ADJUST before Geometry: it comes first") << aimed << "choose Geometry first";
    QTest::newRow("ADJUST with the construction on") << aimed + QStringList { "Geometry", "ADJUST" }
                                                     << "Press SHOOT to fire, or open Solutions.";
    QTest::newRow("an edit withdraws SHOOT") << aimed + QStringList { "edit" } << "Press ADJUST";
    QTest::newRow("an edit before RESET") << QStringList { "edit" } << "Press RESET to begin.";
    QTest::newRow("SHOOT: the arrow in flight") << flying << "in flight: P pauses it, S slows";
    QTest::newRow("after the shot RESET comes next") << shot << "Press RESET to go on.";
    QTest::newRow("after a hit RESET comes next") << QStringList { "RESET", "aim at the target",
        "ADJUST", "SHOOT", "land" } << "Press RESET to go on.";
    QTest::newRow("an edit after the shot keeps the outcome")
        << shot + QStringList { "edit" } << "Missed: the arrow passed";
    QTest::newRow("Geometry names the five lengths")
        << aimed + QStringList { "Geometry" }
        << "horizontal 48.95 m, vertical 10.75 m, drop 38.20 m, aim line 69.23 m, direct "
           "50.12 m.";
    QTest::newRow("a drop after ADJUST") << aimed + QStringList { "drop" } << "press ADJUST";
    QTest::newRow("a drop after the shot") << shot + QStringList { "drop" } << "press RESET";
    QTest::newRow("a drop before RESET") << QStringList { "drop" } << "press RESET";
    QTest::newRow("the velocity diagram at start-up")
        << QStringList { "Velocity Diagram" } << "Vi = 20.0 m/s";
    QTest::newRow("the velocity diagram after ADJUST")
        << aimed + QStringList { "Velocity Diagram" } << "dv = 9.8 * 2.79 = 27.3 m/s";
    QTest::newRow("the end of the demonstration")
        << aimed + QStringList { "Geometry", "Problem 1" } << "press ADJUST";
    QTest::newRow("Problem 2 leaves a sentence that holds")
        << aimed + QStringList { "Geometry", "Problem 2" } << "Construction:";
    QTest::newRow("P pauses") << pausedFlight << "Paused: P resumes, . steps.";
    QTest::newRow("P again resumes") << pausedFlight + QStringList { "P" } << "in flight";
    QTest::newRow("RESET during a pause")
        << pausedFlight + QStringList { "RESET" } << "Type an angle and a speed";
    QTest::newRow("RESET ended the paused flight: P pauses nothing")
        << pausedFlight + QStringList { "RESET", "P" } << "Type an angle and a speed";
    QTest::newRow("a drop during a pause")
        << pausedFlight + QStringList { "drop" } << "press RESET";
    QTest::newRow("a drop ended the paused flight: P pauses nothing")
        << pausedFlight + QStringList { "drop", "P" } << "press RESET";
    QTest::newRow("SHOOT during a pause starts a new flight")
        << pausedFlight + QStringList { "RESET", "ADJUST", "SHOOT" } << "in flight";
    QTest::newRow("Geometry during a pause")
        << pausedFlight + QStringList { "RESET", "ADJUST", "Geometry" } << "Construction:";
    QTest::newRow("the velocity diagram during a pause")
        << pausedFlight + QStringList { "RESET", "Velocity Diagram" } << "Velocity diagram:";
    QTest::newRow("S in flight: slow motion") << flying + QStringList { "S" } << "slow motion";
    QTest::newRow("S while paused")
        << pausedFlight + QStringList { "S" } << "Paused in slow motion";
    QTest::newRow("S after ADJUST") << aimed + QStringList { "S" }
                                    << "Slow motion: flights run at a quarter of real time. "
                                       "Press SHOOT to fire.";
    QTest::newRow("S twice: real time") << QStringList { "S", "S" } << "Real time";
}

void TestStatusLine::hintsCanBeFollowed()
{
    QFETCH(QStringList, events);
    QFETCH(QString, says);
    Session session(events);
    session.Run();
    const QString status = QString::fromStdString(session.status);
    QVERIFY2(status.contains(says), qPrintable(status));
    for (Control control : NamedIn(status))
        QVERIFY2(session.enabled.Of(control), qPrintable("names a withdrawn control: " + status));
    if (status.contains(QLatin1String("Paused")))
        QVERIFY(session.paused);
}

// P during the celebration (the flight has ended) pauses nothing, and the outcome stays.
void TestStatusLine::pauseDuringTheCelebration()
{
    Session session({ "RESET", "aim at the target", "ADJUST" });
    session.Run();
    session.view.onWait = [&](std::int16_t) { PauseKey(session.view); };
    Command2Click(session.s, session.view);
    QVERIFY(session.s.Hit);
    QVERIFY(!session.view.waits.empty());
    QVERIFY(!session.view.pace.Paused);
    QVERIFY2(session.view.status.starts_with("Hit after"), session.view.status.c_str());
}

// The demonstration's messages are not read after a sentence of the moment before.
void TestStatusLine::demonstrationToldBeforeItsFirstMessage()
{
    Session session({ "RESET", "ADJUST", "Geometry" });
    session.Run();
    std::string atFirstMessage;
    session.view.onWait = [&](std::int16_t) {
        if (atFirstMessage.empty())
            atFirstMessage = session.view.status;
    };
    MotionClick(session.s, session.view);
    QCOMPARE(atFirstMessage,
        std::string("Problem 1 is worked out step by step at the top of the picture."));
    QCOMPARE(session.view.status,
        std::string("To try the speed V, type it in the speed field and press ADJUST."));
}

QTEST_GUILESS_MAIN(TestStatusLine)
#include "tst_statusline.moc"
