// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Readouts.h"
#include "support/Form1Driver.h"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>

// The main window with the keyboard alone: Enter, the menu bar, the canvas and the flight keys,
// and the status line.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton();
    void enterInAFieldPressesAdjust();
    void menuBarFromTheKeyboard_data();
    void menuBarFromTheKeyboard();
    void canvasTakesTheFocusAndMovesTheTarget();
    void flightKeysReachTheWindow();
    void focusAfterAShotIsOnReset();
};

void TestKeyboard::enterPressesTheFocusedButton()
{
    Form1Driver d;
    d.Button("Command1")->setFocus();
    QTest::keyClick(d.Button("Command1"), Qt::Key_Return);
    QVERIFY(d.Button("Command4")->isEnabled()); // RESET ran
    QCOMPARE(d.Label("StatusLine")->text(),
        QStringLiteral("Type an angle and a speed, then press ADJUST."));
}

void TestKeyboard::enterInAFieldPressesAdjust()
{
    Form1Driver d;
    QTest::keyClick(d.Input("Text1(0)"), Qt::Key_Return); // no ADJUST before RESET
    QVERIFY(!d.Button("Command2")->isEnabled());
    d.Reset();
    d.Type("Text1(0)", "30");
    QTest::keyClick(d.Input("Text1(0)"), Qt::Key_Enter);
    QVERIFY(d.Button("Command2")->isEnabled());
    QVERIFY(std::abs(d.form.S.AngleRad - 30 * 3.14159 / 180) < 1e-12);
}

void TestKeyboard::menuBarFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("opened");
    QTest::newRow("Alt+S opens Solutions") << int(Qt::Key_S) << int(Qt::AltModifier) << "Solution";
    QTest::newRow("F10 reaches the bar, Right and Down open Solutions")
        << int(Qt::Key_F10) << int(Qt::NoModifier) << "Solution";
}

void TestKeyboard::menuBarFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, opened);
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Button("Command1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (key == Qt::Key_F10) {
        QCOMPARE(d.form.menuBar()->activeAction(), d.Item("Problem"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->menuAction(), d.Item(qPrintable(opened)));
    menu->close();
}

void TestKeyboard::canvasTakesTheFocusAndMovesTheTarget()
{
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Button("Command3")->setFocus();
    QTest::keyClick(d.Button("Command3"), Qt::Key_Tab);
    QVERIFY(d.Picture()->hasFocus());
    QTest::keyClick(d.Picture(), Qt::Key_Right);
    QTest::keyClick(d.Picture(), Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(d.form.S.TargetX, 6050.0f);
    QCOMPARE(d.form.S.TargetY, 2205.0f);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("60.50  22.05"));
    // A click on the canvas to drag leaves the focus where it was.
    d.Button("Command1")->setFocus();
    d.DragTargetTo(5000, 2000);
    QVERIFY(d.Button("Command1")->hasFocus());
}

// P pauses a running flight (the status line says how to go on) and P again resumes it.
void TestKeyboard::flightKeysReachTheWindow()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    QString whilePaused;
    QString headWhilePaused, headExpected;
    bool resumed = false;
    QTimer keys;
    keys.setInterval(0);
    connect(&keys, &QTimer::timeout, &d.form, [&] {
        if (d.form.S.StepCount == 10 && whilePaused.isEmpty()) {
            QTest::keyClick(&d.form, Qt::Key_P);
            whilePaused = d.Label("StatusLine")->text();
            headWhilePaused = d.Label("Label2")->text();
            headExpected = QString::fromStdString(FlyingHeadReadout(d.form.S));
        } else if (!whilePaused.isEmpty() && !resumed) {
            resumed = true;
            QTest::keyClick(&d.form, Qt::Key_P);
        }
    });
    keys.start();
    d.Shoot();
    keys.stop();
    QCOMPARE(whilePaused, QStringLiteral("Paused: P resumes, . steps."));
    // The arrow-head read-out names the paused arrow's place, and after the flight where it
    // came down.
    QCOMPARE(headWhilePaused, headExpected);
    QVERIFY(headWhilePaused != QStringLiteral("11.05  11.25"));
    QCOMPARE(d.Label("Label2")->text(), QString::fromStdString(FlyingHeadReadout(d.form.S)));
    QVERIFY(d.Label("Label2")->text().startsWith(QStringLiteral("61.11  -")));
    QVERIFY(resumed);
    QVERIFY(d.form.S.HeadY < 0);
    QVERIFY(d.Label("StatusLine")
                ->text()
                .startsWith(QStringLiteral("Missed: the arrow passed 20.50 m below the target")));
}

void TestKeyboard::focusAfterAShotIsOnReset()
{
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Reset();
    d.Adjust();
    QVERIFY(d.Button("Command2")->hasFocus());
    // Every widget the focus comes to on the way: a screen reader names each.
    QStringList stops;
    const auto watch = connect(qApp, &QApplication::focusChanged, &d.form,
        [&](QWidget*, QWidget* now) { stops << (now ? now->objectName() : QString()); });
    QTest::keyClick(d.Button("Command2"), Qt::Key_Space);
    disconnect(watch);
    QVERIFY(d.form.S.Shot);
    QVERIFY(d.Button("Command1")->hasFocus());
    QVERIFY2(!stops.contains(QStringLiteral("Command3")), qPrintable(stops.join(' ')));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
