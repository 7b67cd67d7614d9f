// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Readouts.h"
#include "support/Form1Driver.h"

#include <QKeyEvent>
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
    void arrowKeysOnButtonsDoNothing_data();
    void arrowKeysOnButtonsDoNothing();
    void heldEnterPressesOnce();
    void menuBarShowsTheItemItReached();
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

// On a button the arrow keys do nothing: after ADJUST, Right then Space shoots, never QUIT.
void TestKeyboard::arrowKeysOnButtonsDoNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : { "Command2", "Command4", "Command1", "Command3" }) {
        for (auto [key, name] :
            { std::pair { Qt::Key_Right, "Right" }, std::pair { Qt::Key_Left, "Left" },
                std::pair { Qt::Key_Down, "Down" }, std::pair { Qt::Key_Up, "Up" } })
            QTest::addRow("%s on %s", name, button) << QString::fromLatin1(button) << int(key);
    }
}

void TestKeyboard::arrowKeysOnButtonsDoNothing()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Reset();
    d.Adjust();
    QPushButton* focused = d.Button(qPrintable(button));
    focused->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(d.form.S.TargetX, 6000.0f); // the target stays where it was
    if (button == u"Command2") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(d.form.S.Shot);
    }
}

// Enter held in a field presses ADJUST once; its repeats press neither SHOOT, which then has the
// focus, nor anything after it. A new Enter presses again.
void TestKeyboard::heldEnterPressesOnce()
{
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Reset();
    d.Input("Text1(1)")->setFocus();
    quint64 now = 1000;
    auto send = [&now](QEvent::Type type, bool repeated) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        event.setTimestamp(now);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    send(QEvent::KeyPress, false);
    QVERIFY(d.Button("Command2")->hasFocus()); // ADJUST ran
    for (int i = 0; i < 10; ++i) {
        now += 40;
        send(QEvent::KeyPress, true);
    }
    // Repeated as a release and a press at the same moment, the press not marked as repeated.
    for (int i = 0; i < 10; ++i) {
        now += 40;
        send(QEvent::KeyRelease, false);
        send(QEvent::KeyPress, false);
    }
    QVERIFY(!d.form.S.Shot);
    QVERIFY(d.Button("Command2")->hasFocus());
    now += 40;
    send(QEvent::KeyRelease, false);
    now += 200;
    send(QEvent::KeyPress, false);
    QVERIFY(d.form.S.Shot);
}

// F10 gives the menu bar the focus with its first item highlighted, as the mouse would.
void TestKeyboard::menuBarShowsTheItemItReached()
{
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Button("Command1")->setFocus();
    QMenuBar* bar = d.form.menuBar();
    const QRect item = bar->actionGeometry(d.Item("Problem"));
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    auto highlighted = [&] {
        const QImage image = bar->grab(item).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == highlight ? 1 : 0;
        }
        return count;
    };
    QCOMPARE(highlighted(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), d.Item("Problem"));
    QVERIFY(highlighted() > item.width() * item.height() / 4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
