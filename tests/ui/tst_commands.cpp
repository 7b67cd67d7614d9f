// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cmath>

using Events = QStringList;

namespace {

// Runs one event of the enabling table on the window.
void Run(Form1Driver& d, const QString& event)
{
    // Each name in a row's event list maps to one driver action; "edit" keys a 0 into Text1(1),
    // and "drop" drags the target to (5000, 2000). An unknown name is reported as a failure rather
    // than skipped.
    if (event == "RESET")
        d.Reset();
    else if (event == "ADJUST")
        d.Adjust();
    else if (event == "SHOOT")
        d.Shoot();
    else if (event == "edit")
        QTest::keyClick(d.Input("Text1(1)"), Qt::Key_0);
    else if (event == "Geometry")
        d.Choose("Geometry");
    else if (event == "drop")
        d.DragTargetTo(5000, 2000);
    else
        QFAIL(qPrintable("unknown event " + event));
}

} // namespace

// Qt Test calls each private slot as a test, and each `_data` slot supplies the rows for the test
// of the same name. Every test builds its own Form1Driver, so no state carries over from one test
// to the next.
class TestCommands : public QObject {
    Q_OBJECT
private slots:
    void enabledStates_data();
    void enabledStates();
    void commaBecomesPeriod_data();
    void commaBecomesPeriod();
    void pastedCommaAims();
    void editDisablesShoot_data();
    void editDisablesShoot();
    void resetWritesReadOuts();
    void resetShowsMovedTarget();
    void adjustAimsAndFocusesShoot();
    void adjustRedrawsConstructionOnceChosen();
    void shootFliesFromHome();
    void focusToDisabledAdjustIsHarmless();
};

void TestCommands::enabledStates_data()
{
    // A row gives the events to run in order, then the expected enabled state of Command4,
    // Command2, the Geometry item, the three problem items and VelocityDiagram.
    QTest::addColumn<Events>("events");
    QTest::addColumn<bool>("adjust");
    QTest::addColumn<bool>("shoot");
    QTest::addColumn<bool>("geometry");
    QTest::addColumn<bool>("problems"); // Motion, BestAngle and Angle
    QTest::addColumn<bool>("diagram");
    QTest::newRow("start-up") << Events {} << false << false << false << false << true;
    QTest::newRow("RESET") << Events { "RESET" } << true << false << false << false << true;
    // ADJUST is what enables Command2 and Geometry, while RESET alone enables only Command4.
    QTest::newRow("ADJUST") << Events { "RESET", "ADJUST" } << true << true << true << false
                            << true;
    // After a shot every checked control is off, the diagram item included, until the next RESET.
    QTest::newRow("SHOOT") << Events { "RESET", "ADJUST", "SHOOT" } << false << false << false
                           << false << false;
    QTest::newRow("RESET after a shot") << Events { "RESET", "ADJUST", "SHOOT", "RESET" } << true
                                        << false << false << false << true;
    // An edit after ADJUST disables only Command2. Command4 and Geometry stay on, so the user must
    // ADJUST again before shooting.
    QTest::newRow("edit after ADJUST")
        << Events { "RESET", "ADJUST", "edit" } << true << false << true << false << true;
    QTest::newRow("Geometry") << Events { "RESET", "ADJUST", "Geometry" } << true << true << true
                              << true << true;
    QTest::newRow("edit after Geometry") << Events { "RESET", "ADJUST", "Geometry", "edit" } << true
                                         << false << true << true << true;
    // Moving the target undoes the construction: Geometry and the problem items go off. The next
    // ADJUST brings the problem items back only if Geometry had been chosen, which the next two
    // rows compare.
    QTest::newRow("drop after Geometry") << Events { "RESET", "ADJUST", "Geometry", "drop" } << true
                                         << false << false << false << true;
    QTest::newRow("ADJUST with the construction on")
        << Events { "RESET", "ADJUST", "Geometry", "drop", "ADJUST" } << true << true << true
        << true << true;
    QTest::newRow("ADJUST without the construction")
        << Events { "RESET", "ADJUST", "drop", "ADJUST" } << true << true << true << false << true;
    QTest::newRow("drop after start-up")
        << Events { "drop" } << false << false << false << false << true;
    // RESET clears the construction, so a later ADJUST leaves the problem items off.
    QTest::newRow("RESET ends the construction")
        << Events { "RESET", "ADJUST", "Geometry", "RESET", "ADJUST" } << true << true << true
        << false << true;
}

void TestCommands::enabledStates()
{
    QFETCH(Events, events);
    QFETCH(bool, adjust);
    QFETCH(bool, shoot);
    QFETCH(bool, geometry);
    QFETCH(bool, problems);
    QFETCH(bool, diagram);
    // A fresh driver per row means every event list starts from the "start-up" state.
    Form1Driver d;
    for (const QString& event : events)
        Run(d, event);

    QCOMPARE(d.Button("Command4")->isEnabled(), adjust);
    QCOMPARE(d.Button("Command2")->isEnabled(), shoot);
    QCOMPARE(d.Item("Geometry")->isEnabled(), geometry);
    QCOMPARE(d.Item("Motion")->isEnabled(), problems);
    QCOMPARE(d.Item("BestAngle")->isEnabled(), problems);
    QCOMPARE(d.Item("Angle")->isEnabled(), problems);
    QCOMPARE(d.Item("VelocityDiagram")->isEnabled(), diagram);
    // Always available.
    QVERIFY(d.Button("Command1")->isEnabled());
    QVERIFY(d.Button("Command3")->isEnabled());
    QVERIFY(d.Item("Problem")->isEnabled());
    QVERIFY(d.Item("Solution")->isEnabled());
}

// The route says how the text reaches the field: typed through the driver, pasted from the
// clipboard, or inserted by code. The rows show that each comma becomes a period and nothing else
// changes: ",5,," is shown as ".5..".
void TestCommands::commaBecomesPeriod_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");
    QTest::newRow("angle with a comma typed") << "Text1(0)"
                                              << "typed"
                                              << "22,5"
                                              << "22.5";
    QTest::newRow("speed with a comma typed") << "Text1(1)"
                                              << "typed"
                                              << "22,5"
                                              << "22.5";
    QTest::newRow("period stays") << "Text1(1)"
                                  << "typed"
                                  << "24.43"
                                  << "24.43";
    QTest::newRow("every comma") << "Text1(0)"
                                 << "typed"
                                 << ",5,,"
                                 << ".5..";
    QTest::newRow("angle with a comma pasted") << "Text1(0)"
                                               << "pasted"
                                               << "22,5"
                                               << "22.5";
    QTest::newRow("speed with commas pasted") << "Text1(1)"
                                              << "pasted"
                                              << "2,4,43"
                                              << "2.4.43";
    QTest::newRow("comma inserted by the program's toolkit") << "Text1(0)"
                                                             << "inserted"
                                                             << "1,5"
                                                             << "1.5";
}

void TestCommands::commaBecomesPeriod()
{
    QFETCH(QString, field);
    QFETCH(QString, route);
    QFETCH(QString, given);
    QFETCH(QString, shown);
    Form1Driver d;
    QLineEdit* input = d.Input(qPrintable(field));
    if (route == "typed") {
        d.Type(qPrintable(field), given);
    } else if (route == "pasted") {
        // This uses the real system clipboard. selectAll makes the paste replace the field's text
        // instead of adding to it at the cursor.
        QGuiApplication::clipboard()->setText(given);
        input->selectAll();
        input->paste();
    } else {
        // QLineEdit::insert adds text at the cursor, so the field is cleared first to leave only
        // the given text.
        input->clear();
        input->insert(given);
    }
    QCOMPARE(input->text(), shown);
}

// A pasted comma counts as the period it became: the arrow is aimed at 22.5 degrees.
void TestCommands::pastedCommaAims()
{
    Form1Driver d;
    QGuiApplication::clipboard()->setText(QStringLiteral("22,5"));
    d.Input("Text1(0)")->selectAll();
    d.Input("Text1(0)")->paste();
    d.Reset();
    d.Adjust();
    // 22.5 × 3.14159 / 180 = 0.39269875. The 1e-12 tolerance is far tighter than the gap to exact
    // pi (about 3e-7 here), so the angle must come from this same 3.14159.
    QVERIFY(std::abs(d.form.S.AngleRad - 22.5 * 3.14159 / 180) < 1e-12);
}

void TestCommands::editDisablesShoot_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("angle") << "Text1(0)";
    QTest::newRow("speed") << "Text1(1)";
}

void TestCommands::editDisablesShoot()
{
    QFETCH(QString, field);
    Form1Driver d;
    d.Reset();
    d.Adjust();
    QVERIFY(d.Button("Command2")->isEnabled());
    // A single Backspace in either field is enough to count as an edit.
    QTest::keyClick(d.Input(qPrintable(field)), Qt::Key_Backspace);
    QVERIFY(!d.Button("Command2")->isEnabled());
    QVERIFY(d.Button("Command4")->isEnabled());
}

void TestCommands::resetWritesReadOuts()
{
    Form1Driver d;
    // The start-up text has three spaces between the numbers, and RESET writes two. Label4 stays
    // empty until the first RESET.
    QCOMPARE(d.Label("Label2")->text(), QStringLiteral("11.05   11.25"));
    QCOMPARE(d.Label("Label4")->text(), QString());
    d.Reset();
    QCOMPARE(d.Label("Label2")->text(), QStringLiteral("11.05  11.25"));
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("60.00  22.00"));
    QCOMPARE(d.form.S.TimeStep, 0.15f);
    // The aim point of the horizontal arrow at home.
    QCOMPARE(d.form.S.AimX, 6000.0f);
    QCOMPARE(d.form.S.AimY, 1125.0f);
}

// The test sets the state by hand to show that RESET reads the target from the state rather than
// from fixed values. Label4 shows each coordinate divided by 100: 4321 gives 43.21 and 60 gives
// 0.60.
void TestCommands::resetShowsMovedTarget()
{
    Form1Driver d;
    d.form.S.TargetX = 4321;
    d.form.S.TargetY = 60;
    d.form.S.GeometryOn = true;
    d.form.S.Shot = true;
    // A trail entry set by hand shows that RESET clears the trail arrays as well as the flags.
    d.form.S.TrailX[7] = 99;
    d.Reset();
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("43.21  0.60"));
    QVERIFY(!d.form.S.GeometryOn);
    QVERIFY(!d.form.S.Shot);
    QCOMPARE(d.form.S.TrailX[7], 0.0f);
}

void TestCommands::adjustAimsAndFocusesShoot()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    const SceneState& s = d.form.S;
    // Equal components mean a 45-degree aim. The length of the vector is 141.42 × √2 ≈ 200.
    QVERIFY(qAbs(s.Vx - 141.42) < 0.01);
    QVERIFY(qAbs(s.Vy - 141.42) < 0.01);
    // The head sits at the point that Label2 shows as 11.05, 11.25, at 100 units per shown unit.
    QCOMPARE(s.HeadX, 1105.0f);
    QCOMPARE(s.HeadY, 1125.0f);
    // The tail lies 565.69 back on each axis from the head (1105 − 539.31, 1125 − 559.32). That is
    // 565.69 × √2 ≈ 800 along the 45-degree line.
    QVERIFY(qAbs(s.TailX - 539.31f) < 0.01f);
    QVERIFY(qAbs(s.TailY - 559.32f) < 0.01f);
    // ADJUST moves the focus to Command2, so the next key press can fire the shot.
    QCOMPARE(d.form.focusWidget(), d.Button("Command2"));
}

void TestCommands::adjustRedrawsConstructionOnceChosen()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    // The new aim is set after Geometry is chosen, so the second ADJUST has to redraw a
    // construction that is already on.
    d.Aim("30", "20");
    d.Adjust();
    // The construction for the new angle: the aim line meets the target's vertical lower.
    QVERIFY(!d.Label("Label7(3)")->isHidden());
    QCOMPARE(d.Label("Label7(0)")->text(), QStringLiteral("48.95"));
    QVERIFY(d.form.S.Sides[2] < 3819);
    // The problem items stay enabled because the construction was on at this ADJUST.
    QVERIFY(d.Item("Motion")->isEnabled());
}

void TestCommands::shootFliesFromHome()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    // Shoot runs the flight to its end before it returns, since the state is checked right after
    // the call.
    d.Shoot();
    const SceneState& s = d.form.S;
    QVERIFY(s.Shot);
    QVERIFY(!s.Hit);
    // A negative HeadY means the arrow ended below the ground line without a hit.
    QVERIFY(s.HeadY < 0);
    // Near x = 61 m, having passed the target 1.5 m above the ground.
    QVERIFY(qAbs(s.HeadX - 6100) < 100);
    QVERIFY(d.Label("Label9")->isHidden());
}

void TestCommands::focusToDisabledAdjustIsHarmless()
{
    // The demonstration gives ADJUST the focus at its end; a shot during it has disabled ADJUST.
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    // This starts the Motion demonstration, which goes on through queued events.
    d.Item("Motion")->trigger();
    // Each turn blocks until at least one event arrives, so the demonstration's timed steps get to
    // run before the shot cuts in.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    d.Shoot();
    QVERIFY(!d.Button("Command4")->isEnabled());
    QVERIFY(d.form.focusWidget() != d.Button("Command4"));
    QVERIFY(d.form.S.Shot);
    // The shot in the middle of the demonstration still leaves the normal arrow cursor.
    QCOMPARE(d.form.cursor().shape(), Qt::ArrowCursor);
}

// QTEST_MAIN supplies main, which creates the application and runs every slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
