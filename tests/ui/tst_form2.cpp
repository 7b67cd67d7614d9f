// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/ProblemText.h"
#include "support/Form1Driver.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace {

// Closes the problems window if one is open, so that the next request opens it anew.
void CloseProblems()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "Form2") {
            QPointer<QWidget> watch(w);
            w->close();
            QTRY_VERIFY(watch.isNull());
        }
    }
}

QRect GlobalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QWidget* ProblemsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "Form2")
            return w;
    }
    return nullptr;
}

// The room of the text: the scroll area that holds the label.
QScrollArea* TextRoom(QWidget* form)
{
    return form->findChild<QScrollArea*>();
}

// The whole text can be read: the label is as high as its wrapped lines, and the room shows it
// whole or scrolls through all of it.
bool TextReachable(QWidget* form)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QScrollArea* room = TextRoom(form);
    auto* label = form->findChild<QLabel*>("Label1");
    const int needed = label->heightForWidth(label->width());
    const int shown = room->viewport()->height();
    if (label->height() < needed || label->width() > room->viewport()->width())
        return false;
    if (needed <= shown)
        return true;
    QScrollBar* bar = room->verticalScrollBar();
    return bar->isVisibleTo(form) && bar->maximum() >= label->height() - shown;
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void statementLines();
    void windowLayout();
    void secondRequestShowsSameWindow();
    void closedWindowComesBack();
    void problemsMenuOpensOneWindow();
    void followsTheZoom();
    void opensClearOfTargetAndControls_data();
    void opensClearOfTargetAndControls();
    void textReflowsWhenResized_data();
    void textReflowsWhenResized();
    void escapeCloses();
    void askedForAgainComesToTheFront_data();
    void askedForAgainComesToTheFront();
};

void TestForm2::statementLines()
{
    const QStringList lines = QString::fromStdString(ProblemStatements()).split('\r');
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[0], QStringLiteral("Problem 1 (general problem)"));
    QCOMPARE(lines[1],
        QStringLiteral("The Tobrin has to adjust the initial velocity (angle and speed v) of his "
                       "arrow in order to hit the target."));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], QStringLiteral("Problem 2"));
    QCOMPARE(lines[6], QStringLiteral("Problem 3"));
    QCOMPARE(lines[7],
        QStringLiteral("The Tobrin draws the bow to its maximum, so that the initial speed v is "
                       "fixed. Adjust the angle! "));
    QCOMPARE(lines[9], QStringLiteral("Info : "));
    QCOMPARE(lines[10],
        QStringLiteral("It is possible to move the target with the mouse and to look up the "
                       "coordinates."));
}

void TestForm2::windowLayout()
{
    CloseProblems();
    QWidget* form = ShowProblems();
    QCOMPARE(form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("The Tobrin's Problems"));
    QCOMPARE(form->size(), QSize(620, 424));
    QVERIFY(form->isVisible());
    QVERIFY(form->isWindow());
    auto* label = form->findChild<QLabel*>("Label1");
    QVERIFY(label);
    // The label's room: 16 in from the left and the top, 19 from the right and 15 from the
    // bottom.
    QCOMPARE(TextRoom(form)->geometry(), QRect(16, 16, 585, 393));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->font().pointSizeF(), 12.0);
    QCOMPARE(label->text().split('\n').size(), 11);
}

// At the main window's zoom: its size at the first request, its margins and font at each.
void TestForm2::followsTheZoom()
{
    CloseProblems();
    QWidget* form = ShowProblems({ nullptr, QRect(), 2.0 });
    QCOMPARE(form->size(), QSize(1240, 848));
    QCOMPARE(TextRoom(form)->geometry(), QRect(32, 32, 1170, 786));
    QCOMPARE(form->findChild<QLabel*>("Label1")->font().pointSizeF(), 24.0);
    ShowProblems({ nullptr, QRect(), 1.5 });
    QCOMPARE(form->findChild<QLabel*>("Label1")->font().pointSizeF(), 18.0);
    QCOMPARE(form->size(), QSize(1240, 848)); // as it was first made
    CloseProblems();
}

void TestForm2::secondRequestShowsSameWindow()
{
    QWidget* first = ShowProblems();
    const QString text = first->findChild<QLabel*>("Label1")->text();
    QWidget* second = ShowProblems();
    QCOMPARE(second, first);
    QCOMPARE(second->findChild<QLabel*>("Label1")->text(), text);
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        forms += w->objectName() == "Form2" ? 1 : 0;
    QCOMPARE(forms, 1);
}

void TestForm2::closedWindowComesBack()
{
    QWidget* first = ShowProblems();
    QPointer<QWidget> watch(first);
    first->close();
    QTRY_VERIFY(watch.isNull()); // closing destroys it
    QWidget* again = ShowProblems();
    QVERIFY(again->isVisible());
}

void TestForm2::problemsMenuOpensOneWindow()
{
    Form1Driver driver;
    QCOMPARE(driver.Item("Problem")->text(), QStringLiteral("&Problems   "));
    driver.Choose("Problem");
    driver.Choose("Problem");
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        forms += w->objectName() == "Form2" && w->isVisible() ? 1 : 0;
    QCOMPARE(forms, 1);
    // The main window stays usable meanwhile.
    QVERIFY(driver.Button("Command1")->isEnabled());
}

void TestForm2::opensClearOfTargetAndControls_data()
{
    QTest::addColumn<QPointF>("target"); // scene units
    QTest::newRow("start-up target") << QPointF(6000, 2200);
    QTest::newRow("high in the sky on the left") << QPointF(1500, 7000);
    QTest::newRow("top right") << QPointF(9000, 7600);
    QTest::newRow("low on the right") << QPointF(8500, 400);
    QTest::newRow("middle of the sky") << QPointF(4800, 5500);
}

void TestForm2::opensClearOfTargetAndControls()
{
    QFETCH(QPointF, target);
    CloseProblems();
    Form1Driver driver;
    driver.DragTargetTo(target.x(), target.y());
    driver.Choose("Problem");
    QWidget* form = ProblemsWindow();
    QVERIFY(form);
    // It belongs to the main window, which keeps it above itself, and is no modal dialog.
    QCOMPARE(form->parentWidget(), &driver.form);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowType(), Qt::Dialog);
    QVERIFY(!form->isModal());
    const QRect window = form->frameGeometry();

    // On the canvas and on the screen, below the message line.
    const QRect canvas = GlobalRect(driver.Picture());
    QVERIFY(canvas.contains(window));
    QVERIFY(form->screen()->availableGeometry().contains(window));
    QVERIFY(!window.intersects(GlobalRect(driver.Label("Label9"))));
    // Clear of the target (where it can still be picked up), the menu bar, the commands, the
    // inputs and the read-outs.
    const QPointF centre = driver.Picture()->mapToGlobal(driver.PixelOf(target.x(), target.y()));
    const double reach = driver.PixelOf(150, 0).x() - driver.PixelOf(0, 0).x();
    const QRectF pickUp(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    QVERIFY(!QRectF(window).intersects(pickUp));
    QVERIFY(!window.intersects(GlobalRect(driver.form.menuBar())));
    for (const char* frame : { "Frame1", "Frame2" })
        QVERIFY2(!window.intersects(GlobalRect(Control<QWidget>(driver.form, frame))), frame);
    // Its whole text can be read: it fits, or it scrolls to its end.
    QTRY_VERIFY(TextReachable(form));
    // A click on the main window leaves it open, and the main window usable.
    QTest::mouseClick(driver.Button("Command1"), Qt::LeftButton);
    QVERIFY(driver.Button("Command4")->isEnabled());
    QVERIFY(form->isVisible());
}

void TestForm2::textReflowsWhenResized_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower and taller") << QSize(400, 600);
    QTest::newRow("wider and lower") << QSize(900, 330);
    QTest::newRow("too small for the text") << QSize(300, 150);
}

void TestForm2::textReflowsWhenResized()
{
    QFETCH(QSize, size);
    CloseProblems();
    QWidget* form = ShowProblems();
    auto* label = form->findChild<QLabel*>("Label1");
    const int designedHeight = label->heightForWidth(585);
    form->resize(size);

    // The text keeps its margins (16 left and top, 19 right, 15 below) and wraps its lines to
    // its new width; where the room is too low for it, it scrolls.
    QTRY_COMPARE(TextRoom(form)->geometry(), QRect(16, 16, size.width() - 35, size.height() - 31));
    QTRY_VERIFY(TextReachable(form));
    QCOMPARE(label->heightForWidth(size.width() - 35) > designedHeight, size.width() < 620);
    CloseProblems();
}

void TestForm2::escapeCloses()
{
    Form1Driver driver;
    QWidget* form = ShowProblems();
    QPointer<QWidget> watch(form);
    QTest::keyClick(form, Qt::Key_A);
    QVERIFY(form->isVisible());
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(watch.isNull());
    QVERIFY(driver.form.isVisible());
    // Asked for again, it comes back.
    driver.Choose("Problem");
    QVERIFY(ProblemsWindow() && ProblemsWindow()->isVisible());
}

void TestForm2::askedForAgainComesToTheFront_data()
{
    QTest::addColumn<bool>("minimised"); // else behind another window
    QTest::newRow("minimised") << true;
    QTest::newRow("behind another window") << false;
}

void TestForm2::askedForAgainComesToTheFront()
{
    QFETCH(bool, minimised);
    CloseProblems();
    Form1Driver driver;
    driver.Choose("Problem");
    QWidget* form = ProblemsWindow();
    QVERIFY(form);
    form->move(form->pos() + QPoint(30, 20)); // the user moves it
    const QPoint movedTo = form->pos();
    QWidget other;
    if (minimised) {
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
    } else {
        other.resize(300, 200);
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
    }

    for (int i = 0; i < 20; ++i)
        driver.Choose("Problem");
    QCOMPARE(ProblemsWindow(), form);
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        forms += w->objectName() == "Form2" ? 1 : 0;
    QCOMPARE(forms, 1);
    QVERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), form);
    QCOMPARE(form->pos(), movedTo); // where the user left it
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
