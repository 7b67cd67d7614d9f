// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/EnabledStates.h"
#include "commands/TargetDrag.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <QTest>

#include <functional>

using Events = QStringList;
using Transition = std::function<EnabledStates(EnabledStates)>;
Q_DECLARE_METATYPE(Transition)

namespace {

// Every changeable state on, or every one off.
EnabledStates All(bool on)
{
    return { on, on, on, on, on, on, on };
}

// What a column of the table says after an event: '1' on, '0' off, '-' as it was.
bool Expected(char rule, bool before)
{
    return rule == '-' ? before : rule == '1';
}

} // namespace

// The enabled states of the main window's buttons and menu items, as data: each event's
// function against the table of the commands, and whole sequences of commands given through
// a fake view.
class TestEnabledStates : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void alwaysEnabled();
    void eachEvent_data();
    void eachEvent();
    void sequences_data();
    void sequences();
};

void TestEnabledStates::startUp()
{
    const EnabledStates s = AtStartUp();
    QVERIFY(!s.Command4 && !s.Command2 && !s.Geometry);
    QVERIFY(!s.Motion && !s.BestAngle && !s.Angle);
    QVERIFY(s.VelocityDiagram);
}

void TestEnabledStates::alwaysEnabled()
{
    for (bool on : { false, true }) {
        for (Control c :
            { Control::Command1, Control::Command3, Control::Problem, Control::Solution })
            QVERIFY(All(on).Of(c));
        QCOMPARE(All(on).Of(Control::Command2), on);
        QCOMPARE(All(on).Of(Control::VelocityDiagram), on);
    }
}

void TestEnabledStates::eachEvent_data()
{
    QTest::addColumn<Transition>("event");
    // ADJUST, SHOOT, Geometry, Motion/BestAngle/Angle, VelocityDiagram.
    QTest::addColumn<QString>("rules");
    auto row = [](const char* name, Transition t, const char* rules) {
        QTest::newRow(name) << t << QString::fromLatin1(rules);
    };
    row("RESET", AfterReset, "10001");
    row(
        "ADJUST without the construction", [](EnabledStates b) { return AfterAdjust(b, false); },
        "-11--");
    row(
        "ADJUST with the construction", [](EnabledStates b) { return AfterAdjust(b, true); },
        "-111-");
    row("SHOOT as the flight begins", AtShoot, "00000");
    row("the flight has returned", AfterFlight, "-0---");
    row("edit of an input", AfterEdit, "-0---");
    row("menu Geometry", AfterGeometry, "---1-");
    row("target dropped", AfterDrop, "-000-");
    row("LockSolutions", SolutionsLocked, "-000-");
    row("velocity diagram", AfterVelocityDiagram, "-----");
    row("end of the demonstration", AfterDemonstration, "-----");
}

void TestEnabledStates::eachEvent()
{
    QFETCH(Transition, event);
    QFETCH(QString, rules);
    const std::string r = rules.toStdString();
    for (bool on : { false, true }) {
        const EnabledStates after = event(All(on));
        QCOMPARE(after.Command4, Expected(r[0], on));
        QCOMPARE(after.Command2, Expected(r[1], on));
        QCOMPARE(after.Geometry, Expected(r[2], on));
        QCOMPARE(after.Motion, Expected(r[3], on));
        QCOMPARE(after.BestAngle, Expected(r[3], on));
        QCOMPARE(after.Angle, Expected(r[3], on));
        QCOMPARE(after.VelocityDiagram, Expected(r[4], on));
    }
}

void TestEnabledStates::sequences_data()
{
    QTest::addColumn<Events>("events");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<bool>("shoot");
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<bool>("problems"); // Motion, BestAngle and Angle
    QTest::addColumn<bool>("diagram");
    QTest::newRow("start-up") << Events {} << false << false << false << false << true;
    QTest::newRow("RESET") << Events { "RESET" } << true << false << false << false << true;
    QTest::newRow("ADJUST") << Events { "RESET", "ADJUST" } << true << true << true << false
                            << true;
    QTest::newRow("SHOOT") << Events { "RESET", "ADJUST", "SHOOT" } << false << false << false
                           << false << false;
    QTest::newRow("RESET after a shot") << Events { "RESET", "ADJUST", "SHOOT", "RESET" } << true
                                        << false << false << false << true;
    QTest::newRow("edit after ADJUST")
        << Events { "RESET", "ADJUST", "edit" } << true << false << true << false << true;
    QTest::newRow("Geometry") << Events { "RESET", "ADJUST", "Geometry" } << true << true << true
                              << true << true;
    QTest::newRow("drop after Geometry") << Events { "RESET", "ADJUST", "Geometry", "drop" } << true
                                         << false << false << false << true;
    QTest::newRow("ADJUST with the construction on")
        << Events { "RESET", "ADJUST", "Geometry", "drop", "ADJUST" } << true << true << true
        << true << true;
    QTest::newRow("ADJUST without the construction")
        << Events { "RESET", "ADJUST", "drop", "ADJUST" } << true << true << true << false << true;
    QTest::newRow("RESET ends the construction")
        << Events { "RESET", "ADJUST", "Geometry", "RESET", "ADJUST" } << true << true << true
        << false << true;
    QTest::newRow("a drop during the flight stays withdrawn")
        << Events { "RESET", "ADJUST", "SHOOT with a drop" } << false << false << false << false
        << false;
    QTest::newRow("RESET during the flight, SHOOT withdrawn when it returns") << Events { "RESET",
        "ADJUST", "SHOOT with a RESET" } << true << false << false << false << true;
    QTest::newRow("velocity diagram and demonstration change nothing")
        << Events { "RESET", "ADJUST", "Geometry", "VelocityDiagram", "Motion" } << true << true
        << true << true << true;
}

void TestEnabledStates::sequences()
{
    QFETCH(Events, events);
    QFETCH(bool, adjust);
    QFETCH(bool, shoot);
    QFETCH(bool, geometry);
    QFETCH(bool, problems);
    QFETCH(bool, diagram);
    RecordingCanvas canvas;
    FakeView view(canvas);
    SceneState s;
    StartScene(s, view, 9615, 8175);
    auto drop = [&] {
        Picture1MouseDown(s, view, s.TargetX, s.TargetY);
        Picture1MouseUp(s, view, 5000, 2000);
    };
    for (const QString& event : events) {
        if (event == "RESET")
            Command1Click(s, view);
        else if (event == "ADJUST")
            Command4Click(s, view);
        else if (event == "SHOOT")
            Command2Click(s, view);
        else if (event.startsWith("SHOOT with")) {
            // The command is given between the first two steps of the flight.
            const bool reset = event.endsWith("RESET");
            view.onFlightStep = [&, reset] {
                if (view.flightSteps == 2)
                    reset ? Command1Click(s, view) : drop();
            };
            Command2Click(s, view);
            view.onFlightStep = nullptr;
        } else if (event == "edit")
            Text1Change(view);
        else if (event == "Geometry")
            GeometryClick(s, view);
        else if (event == "Motion")
            MotionClick(s, view);
        else if (event == "VelocityDiagram")
            VelocityDiagramClick(s, view);
        else if (event == "drop")
            drop();
        else
            QFAIL(qPrintable("unknown event " + event));
    }
    QCOMPARE(view.enabled.Command4, adjust);
    QCOMPARE(view.enabled.Command2, shoot);
    QCOMPARE(view.enabled.Geometry, geometry);
    QCOMPARE(view.enabled.Motion, problems);
    QCOMPARE(view.enabled.BestAngle, problems);
    QCOMPARE(view.enabled.Angle, problems);
    QCOMPARE(view.enabled.VelocityDiagram, diagram);
}

QTEST_GUILESS_MAIN(TestEnabledStates)
#include "tst_enabledstates.moc"
