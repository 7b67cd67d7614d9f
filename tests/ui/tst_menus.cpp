// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"

#include "scene/Lab.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace {

// What a modal message box showed before it was answered with OK.
struct AnsweredBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the message box open over the window with its OK button, remembering what it
// showed. The box is window-modal: the window's own event loop runs on meanwhile.
void AnswerOpenBox(QWidget& window, AnsweredBox& answered)
{
    auto* box = window.findChild<QMessageBox*>();
    if (!box || !box->isVisible() || box->windowModality() != Qt::WindowModal)
        return;
    answered = { true, box->windowTitle(), box->text(), box->icon(), box->standardButtons() };
    box->button(QMessageBox::Ok)->click();
}

// True when the colour shows within a pixel of the scene point.
bool ShowsNear(Form1Driver& d, float x, float y, const QColor& colour)
{
    const float unit = 15;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            if (d.ColourAt(x + i * unit, y + j * unit) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    void geometryShowsConstruction();
    void bestAngleWritesMessage();
    void possibleAngles();
    void possibleAnglesTooSlowAsksInBox();
    void velocityDiagramFromStartUp();
    void labelsFarOffTheCanvas();
    void motionDemonstration();
    void labMenuByKeyboard();
};

void TestMenus::geometryShowsConstruction()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    const char* expected[] = { "48.95", "10.75", "38.20", "69.23", "50.12" };
    for (int i = 0; i < 5; ++i) {
        QLabel* label = d.Label(qPrintable(QStringLiteral("Label7(%1)").arg(i)));
        QCOMPARE(label->text(), QString::fromLatin1(expected[i]));
        QVERIFY(!label->isHidden());
    }
    QCOMPARE(d.Label("Label7(0)")->pos(), d.PixelOf(3552.5f, 1125).toPoint());
    for (const char* item : { "Motion", "BestAngle", "Angle" })
        QVERIFY2(d.Item(item)->isEnabled(), item);
    QVERIFY(!d.Label("Label9")->isHidden());
    QCOMPARE(d.Label("Label9")->text(), QString());
    QVERIFY(d.form.S.GeometryOn);
    // The aim point's magenta disc over the target.
    QVERIFY(ShowsNear(d, 6000, 6020, QColor(255, 0, 255)));
}

void TestMenus::bestAngleWritesMessage()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    // The construction's lengths are heard first, in one sentence.
    QTRY_VERIFY(d.Button("Command2")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral(
                        "Construction: horizontal 48.95 m, vertical 10.75 m, drop 38.20 m")));
    d.Choose("BestAngle");
    QVERIFY(!d.Label("Label9")->isHidden());
    QCOMPARE(d.Label("Label9")->text(),
        QStringLiteral("Best angle: alpha = arctan (  (50.12 + 10.75 ) / 48.95 ) = 51.19")
            + QString(50, QLatin1Char(' '))
            + QStringLiteral("  Compute the corresponding velocity!"));
    // Then the message on its own, not after the status sentence heard already.
    const QString heard = d.Label("Label9")->text();
    QTRY_COMPARE(d.Button("Command2")->accessibleDescription(), heard);
    QVERIFY(d.Label("StatusLine")->text().startsWith(QStringLiteral("Construction: ")));
}

void TestMenus::possibleAngles()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    d.Type("Text1(1)", "25");
    d.Choose("Angle");
    QCOMPARE(
        d.Label("Label9")->text(), QStringLiteral("Possible angles: 43.50  and  58.88  degrees"));
}

void TestMenus::possibleAnglesTooSlowAsksInBox()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    AnsweredBox box;
    d.Choose("Angle");
    AnswerOpenBox(d.form, box);
    QVERIFY(box.shown);
    QCOMPARE(box.title, QStringLiteral("bowshot"));
    QCOMPARE(box.text, QStringLiteral("The initial velocity must be at least 24.43 m/s."));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(d.Label("Label9")->text(), QString());
}

void TestMenus::velocityDiagramFromStartUp()
{
    Form1Driver d;
    d.Choose("VelocityDiagram");
    QCOMPARE(d.Label("Label7(5)")->text(), QStringLiteral("Vi = 20.0 m/s"));
    QCOMPARE(d.Label("Label7(6)")->text(), QStringLiteral("dv = 27.3 m/s"));
    QCOMPARE(d.Label("Label7(7)")->text(), QStringLiteral("Vf = 19.3 m/s at t = 2.79 s"));
    QCOMPARE(d.Label("Label7(8)")->text(), QStringLiteral("Vm = 14.2 m/s"));
    for (const char* name : { "Label7(5)", "Label7(6)", "Label7(7)", "Label7(8)" })
        QVERIFY2(!d.Label(name)->isHidden(), name);
    // The mean velocity's caption beside its tip, right of dv; dv's above it, beside dv.
    QCOMPARE(d.Label("Label7(8)")->pos(), d.PixelOf(2265.66f, 1160.08f).toPoint());
    QVERIFY(d.Label("Label7(6)")->geometry().bottom() < d.Label("Label7(8)")->y());
    QCOMPARE(d.Label("Label7(6)")->x(), d.Label("Label7(8)")->x());
    // The grey shaft of the initial velocity, halfway along.
    QVERIFY(ShowsNear(d, 1635.3f, 1655.3f, QColor(120, 120, 120)));
}

void TestMenus::labelsFarOffTheCanvas()
{
    // Just past 90 degrees the arrow stands exactly upright: the construction and the diagram
    // put labels some 1e20 to 1e38 units off the canvas. They stand whole against the edge
    // they would cross, not wrapped round to some place in between.
    Form1Driver d;
    d.Reset();
    d.Aim("90.00023", "20");
    d.Adjust();
    d.Choose("Geometry");
    d.Choose("VelocityDiagram");
    for (const char* name : { "Label7(2)", "Label7(6)", "Label7(7)" }) {
        const QRect at = d.Label(name)->geometry();
        QVERIFY2(d.Picture()->rect().contains(at), name);
        QVERIFY2(at.top() == 0 || at.bottom() == d.Picture()->rect().bottom(), name);
    }
}

void TestMenus::motionDemonstration()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    const auto start = d.form.Actions().Now();
    d.Item("Motion")->trigger();
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCOMPARE(d.form.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(d.Label("Label9")->text(),
        QStringLiteral("Turn gravity off: uniform motion to the point over the target."));
    d.Settle();
    // 2 x 101 waits of 20 ms (3 ticks each), then 2000 ms and 4000 ms, on the window's clock.
    QCOMPARE(
        d.form.Actions().Now() - start, std::chrono::milliseconds((2 * 101 * 3 + 201 + 401) * 10));
    QCOMPARE(d.Label("Label9")->text(),
        QStringLiteral(
            "With the free fall time of t = 2.79 s, compute V = ( 69.23 / t ) = 24.81 m/s"));
    QCOMPARE(d.form.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(d.form.focusWidget(), d.Button("Command4"));
    // The last red dot lies on the target centre.
    QCOMPARE(d.ColourAt(6000, 2200), QColor(255, 0, 0));
    QVERIFY(ShowsNear(d, 6000, 4000, QColor(255, 0, 0)));
}

// The Lab menu by the keyboard: Alt+L opens it, its worlds are one choice with Earth checked,
// a world's letter chooses it and the status line names it; Air Resistance shows its numbers
// as its tip and on the status line; the next shot is made under both and its row says so.
void TestMenus::labMenuByKeyboard()
{
    Form1Driver d;
    QVERIFY(QTest::qWaitForWindowActive(&d.form));
    d.Reset();
    d.Button("Command1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("Lab"));
    QActionGroup* worlds = d.Item("Earth")->actionGroup();
    QVERIFY(worlds && worlds->isExclusive());
    for (const char* world : { "Earth", "Moon", "Mars", "Jupiter" }) {
        QCOMPARE(d.Item(world)->actionGroup(), worlds);
        QVERIFY(d.Item(world)->isCheckable());
    }
    QCOMPARE(worlds->checkedAction(), d.Item("Earth"));
    QVERIFY(d.Item("Gravity")->isSeparator()); // the caption over the choice
    QCOMPARE(d.Item("Gravity")->text(), QStringLiteral("Gravity"));
    QVERIFY(d.Item("AirResistance")->isCheckable());
    QVERIFY(!d.Item("AirResistance")->isChecked());
    QVERIFY(d.Item("AirResistance")->toolTip().contains(QStringLiteral("25 g")));
    QVERIFY(d.Item("AirResistance")->toolTip().contains(QStringLiteral("Cd = 1.5")));

    QTest::keyClick(menu, Qt::Key_J);
    QCOMPARE(worlds->checkedAction(), d.Item("Jupiter"));
    QCOMPARE(d.Label("StatusLine")->text(), QStringLiteral("Gravity: Jupiter (24.79 m/s²)."));
    QCOMPARE(d.form.S.Physics.Gravity, 24.79);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QTest::keyClick(menu, Qt::Key_R);
    QVERIFY(d.Item("AirResistance")->isChecked());
    QVERIFY(d.form.S.Physics.AirResistance);
    QVERIFY2(d.Label("StatusLine")
                 ->text()
                 .startsWith(QStringLiteral("Air resistance is on: F = ½ ρ Cd A v²")),
        qPrintable(d.Label("StatusLine")->text()));

    d.Adjust();
    d.Shoot();
    QVERIFY2(
        d.Label("StatusLine")
            ->text()
            .startsWith(QStringLiteral("Gravity: Jupiter (24.79 m/s²). With air resistance. ")),
        qPrintable(d.Label("StatusLine")->text()));
    const ShotRow& row = d.form.S.Measure.Shots.back();
    QCOMPARE(row.Gravity, 24.79);
    QVERIFY(row.AirResistance);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
