// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/Form1Driver.h"

#include <QMessageBox>
#include <QTimer>

class TestTargetDrag : public QObject {
    Q_OBJECT
private slots:
    void pickUpWithinRadius_data();
    void pickUpWithinRadius();
    void readOutsWhileDraggingAndAfterDrop();
    void dragRedrawsTargetAtEachMove();
    void dropWithdrawsShootAndSolutions();
    void pointerLabelOnlyWhileButtonDown();
    void dragEndsWhenTheReleaseIsLost_data();
    void dragEndsWhenTheReleaseIsLost();
    void targetHeldOnCanvas_data();
    void targetHeldOnCanvas();
};

void TestTargetDrag::pickUpWithinRadius_data()
{
    QTest::addColumn<float>("dx");
    QTest::addColumn<float>("dy");
    QTest::addColumn<bool>("picked");
    QTest::newRow("on the centre") << 0.0f << 0.0f << true;
    QTest::newRow("just inside to the right") << 149.0f << 0.0f << true;
    QTest::newRow("exactly 150 to the right") << 150.0f << 0.0f << false;
    QTest::newRow("exactly 150 up and left") << -90.0f << 120.0f << false;
    QTest::newRow("far off") << 1000.0f << -500.0f << false;
}

void TestTargetDrag::pickUpWithinRadius()
{
    QFETCH(float, dx);
    QFETCH(float, dy);
    QFETCH(bool, picked);
    Form1Driver d;
    d.Press(6000 + dx, 2200 + dy);
    QCOMPARE(d.form.S.Dragging, picked);
    QCOMPARE(!d.Label("Label8")->isHidden(), picked);
    QCOMPARE(!d.Label("Label10")->isHidden(), !picked);
    d.Release(6000 + dx, 2200 + dy);
    QVERIFY(!d.form.S.Dragging);
    QVERIFY(d.Label("Label8")->isHidden());
    QVERIFY(d.Label("Label10")->isHidden());
}

void TestTargetDrag::readOutsWhileDraggingAndAfterDrop()
{
    Form1Driver d;
    d.Press(6000, 2200);
    QCOMPARE(d.Label("Label8")->text(), QStringLiteral("60.0  22.0"));
    d.MoveHeld(6000, 2200);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("60.0  22.0"));
    QCOMPARE(d.Label("Label8")->text(), QStringLiteral("60.0  22.0"));
    // Beside the target: a third of its own width (1335 / 3 units) to the right.
    QCOMPARE(d.Label("Label8")->pos(), d.PixelOf(6000 + 445, 2200).toPoint());
    d.Release(6000, 2200);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("60.00  22.00"));
    QVERIFY(d.Label("Label8")->isHidden());

    d.Press(6000, 2200);
    d.MoveHeld(3000, 1500);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("30.0  15.0"));
    QCOMPARE(d.form.S.TargetX, 3000.0f);
    QCOMPARE(d.form.S.TargetY, 1500.0f);
    d.MoveHeld(3333, 1234);
    QCOMPARE(d.Label("Label8")->text(), QStringLiteral("33.3  12.3"));
    d.Release(3333, 1234);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("33.33  12.34"));
    QCOMPARE(d.form.S.TargetX, 3333.0f);
    QCOMPARE(d.form.S.TargetY, 1234.0f);
}

void TestTargetDrag::dragRedrawsTargetAtEachMove()
{
    Form1Driver d;
    const QColor red(255, 0, 0);
    QCOMPARE(d.ColourAt(6000, 2200), red);
    d.Press(6000, 2200);
    d.MoveHeld(4000, 5000);
    QCOMPARE(d.ColourAt(4000, 5000), red);
    QVERIFY(d.ColourAt(6000, 2200) != red);
    d.MoveHeld(7000, 4000);
    QCOMPARE(d.ColourAt(7000, 4000), red);
    QVERIFY(d.ColourAt(4000, 5000) != red);
    d.Release(7000, 4000);
    QCOMPARE(d.ColourAt(7000, 4000), red);
}

void TestTargetDrag::dropWithdrawsShootAndSolutions()
{
    Form1Driver d;
    d.Reset();
    d.Adjust();
    d.Choose("Geometry");
    QVERIFY(!d.Label("Label7(0)")->isHidden());
    d.Press(6000, 2200);
    d.MoveHeld(6500, 2500);
    // The construction's labels stay until the drop.
    QVERIFY(!d.Label("Label7(0)")->isHidden());
    QVERIFY(d.Button("Command2")->isEnabled());
    d.Release(6500, 2500);
    QVERIFY(!d.Button("Command2")->isEnabled());
    for (const char* item : { "Geometry", "Motion", "BestAngle", "Angle" })
        QVERIFY2(!d.Item(item)->isEnabled(), item);
    QVERIFY(d.Item("VelocityDiagram")->isEnabled());
    QVERIFY(d.Button("Command4")->isEnabled());
    QVERIFY(d.Label("Label7(0)")->isHidden());
    QVERIFY(d.Label("Label9")->isHidden());
    // The arrow stays aimed.
    QVERIFY(d.form.S.TailY < 1125);
}

void TestTargetDrag::pointerLabelOnlyWhileButtonDown()
{
    Form1Driver d;
    QLabel* label = d.Label("Label10");
    d.MoveFree(3000, 4000);
    QVERIFY(label->isHidden());
    d.Press(3000, 4000);
    QVERIFY(!label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("( 30.0 ; 40.0 )"));
    // Its lower edge at the pointer: the top is one label height (210 units) above.
    QCOMPARE(label->pos(), d.PixelOf(3000, 4210).toPoint());
    d.MoveHeld(3150, 4050);
    QCOMPARE(label->text(), QStringLiteral("( 31.5 ; 40.5 )"));
    QVERIFY(!d.form.S.Dragging);
    QCOMPARE(d.form.S.TargetX, 6000.0f);
    d.Release(3300, 4200);
    QVERIFY(label->isHidden());
    QCOMPARE(label->text(), QStringLiteral("( 33.0 ; 42.0 )"));
    d.MoveFree(3000, 3000);
    QVERIFY(label->isHidden());
}

void TestTargetDrag::dragEndsWhenTheReleaseIsLost_data()
{
    QTest::addColumn<bool>("throughMessageBox");
    QTest::newRow("a move with no button held") << false;
    QTest::newRow("the release went to a message box") << true;
}

// Whichever way the release went astray, the first move with no button held ends the drag as a
// drop where the target was last placed: the target does not follow the pointer.
void TestTargetDrag::dragEndsWhenTheReleaseIsLost()
{
    QFETCH(bool, throughMessageBox);
    Form1Driver d;
    d.Reset();
    d.Input("Text1(1)")->setText(QStringLiteral("1")); // too slow: Problem 3 answers with a box
    d.Adjust();
    d.Choose("Geometry");
    d.Press(d.form.S.TargetX, d.form.S.TargetY);
    d.MoveHeld(5000, 2000);
    QVERIFY(d.form.S.Dragging);
    if (throughMessageBox) {
        // The box takes the release; dismissed, the window sees no button held.
        QTimer::singleShot(0, &d.form, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        d.Choose("Angle");
    }
    d.MoveFree(3000, 1000);

    QVERIFY(!d.form.S.Dragging);
    QCOMPARE(d.form.S.TargetX, 5000.0f);
    QCOMPARE(d.form.S.TargetY, 2000.0f);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("50.00  20.00"));
    QVERIFY(d.Label("Label8")->isHidden());
    QVERIFY(!d.Button("Command2")->isEnabled()); // dropped: the aim no longer fits
}

void TestTargetDrag::targetHeldOnCanvas_data()
{
    // The pointer leaves the canvas (9615 x 8175 units) past each corner; the target's centre
    // stays on the corner. inward points from the corner into the canvas, where the disc shows.
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<QPointF>("held");
    QTest::addColumn<QPointF>("inward");
    QTest::addColumn<QString>("dropped");
    QTest::newRow("past the lower left corner")
        << QPointF(-2000, -1500) << QPointF(0, 0) << QPointF(1, 1) << "0.00  0.00";
    QTest::newRow("past the upper left corner")
        << QPointF(-700, 9000) << QPointF(0, 8175) << QPointF(1, -1) << "0.00  81.75";
    QTest::newRow("past the lower right corner")
        << QPointF(11000, -300) << QPointF(9615, 0) << QPointF(-1, 1) << "96.15  0.00";
    QTest::newRow("past the upper right corner")
        << QPointF(30000, 30000) << QPointF(9615, 8175) << QPointF(-1, -1) << "96.15  81.75";
}

void TestTargetDrag::targetHeldOnCanvas()
{
    QFETCH(QPointF, pointer);
    QFETCH(QPointF, held);
    QFETCH(QPointF, inward);
    QFETCH(QString, dropped);
    const auto px = static_cast<float>(pointer.x()), py = static_cast<float>(pointer.y());
    const auto hx = static_cast<float>(held.x()), hy = static_cast<float>(held.y());
    Form1Driver d;
    d.Press(6000, 2200);
    d.MoveHeld(px, py);
    QCOMPARE(d.form.S.TargetX, hx);
    QCOMPARE(d.form.S.TargetY, hy);
    // The quarter of the disc that lies on the canvas is drawn there.
    const QPointF inside = held + inward * 40;
    QCOMPARE(d.ColourAt(float(inside.x()), float(inside.y())), QColor(255, 0, 0));
    d.Release(px, py);
    QCOMPARE(d.Label("Label4")->text(), dropped);
    QCOMPARE(d.ColourAt(float(inside.x()), float(inside.y())), QColor(255, 0, 0));

    // It can be picked up again and brought back.
    d.Press(hx, hy);
    QVERIFY(d.form.S.Dragging);
    d.MoveHeld(5000, 4000);
    d.Release(5000, 4000);
    QCOMPARE(d.Label("Label4")->text(), QStringLiteral("50.00  40.00"));
}

QTEST_MAIN(TestTargetDrag)
#include "tst_targetdrag.moc"
