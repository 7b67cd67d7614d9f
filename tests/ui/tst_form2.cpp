// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/ProblemText.h"
#include "support/Form1Driver.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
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

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void statementLines();
    void windowLayout();
    void secondRequestShowsSameWindow();
    void closedWindowComesBack();
    void problemsMenuOpensOneWindow();
    void opensOverTheSky();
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
        QStringLiteral("The tobrin has to adjust the initial velocity (angle and speed v) of his "
                       "arrow in order to hit the target."));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[3], QStringLiteral("Problem2"));
    QCOMPARE(lines[6], QStringLiteral("Problem3"));
    QCOMPARE(lines[7],
        QStringLiteral("The tobrin draws the bow to its maximum, so that the initial speed v is "
                       "fixed. Adjust the angle! "));
    QCOMPARE(lines[9], QStringLiteral("Info : "));
    QCOMPARE(lines[10],
        QStringLiteral("It is possible to move the target with the mouse and to look up the "
                       "coordinates."));
}

void TestForm2::windowLayout()
{
    QWidget* form = ShowProblems();
    QCOMPARE(form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("The Tobrin's Problems"));
    QCOMPARE(form->size(), QSize(620, 424));
    QVERIFY(form->isVisible());
    QVERIFY(form->parentWidget() == nullptr);
    auto* label = form->findChild<QLabel*>("Label1");
    QVERIFY(label);
    QCOMPARE(label->geometry(), QRect(16, 16, 585, 393));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(label->text().split('\n').size(), 11);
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

void TestForm2::opensOverTheSky()
{
    CloseProblems();
    Form1Driver driver;
    driver.Choose("Problem");
    QWidget* form = ProblemsWindow();
    QVERIFY(form);
    const QRect window = form->frameGeometry();

    // On the canvas, below the message line, its top in the sky above the meadow (whose top
    // edge is 3000 units above the ground line).
    const QRect canvas = GlobalRect(driver.Picture());
    QVERIFY(canvas.contains(window));
    QVERIFY(!window.intersects(GlobalRect(driver.Label("Label9"))));
    const int meadowTop = canvas.top() + qRound(driver.PixelOf(0, 3000).y());
    QVERIFY(window.top() < meadowTop);
    // Clear of the menu bar, the commands, the inputs and the read-outs.
    QVERIFY(!window.intersects(GlobalRect(driver.form.menuBar())));
    for (const char* frame : { "Frame1", "Frame2" })
        QVERIFY2(!window.intersects(GlobalRect(Control<QGroupBox>(driver.form, frame))), frame);
    // At its designed size where the canvas leaves room for it on the screen.
    const QRect room = canvas.intersected(form->screen()->availableGeometry());
    if (room.bottom() - window.top() >= 424 && room.right() - window.left() >= 620)
        QCOMPARE(form->size(), QSize(620, 424));
}

void TestForm2::textReflowsWhenResized_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("narrower and taller") << QSize(400, 600);
    QTest::newRow("wider and lower") << QSize(900, 330);
}

void TestForm2::textReflowsWhenResized()
{
    QFETCH(QSize, size);
    QWidget* form = ShowProblems();
    auto* label = form->findChild<QLabel*>("Label1");
    const int designedHeight = label->heightForWidth(585);
    form->resize(size);

    // The label keeps its margins (16 left and top, 19 right, 15 below) and wraps its lines
    // to its new width: the whole text fits in it.
    QTRY_COMPARE(label->geometry(), QRect(16, 16, size.width() - 35, size.height() - 31));
    const int needed = label->heightForWidth(label->width());
    QVERIFY(needed <= label->height());
    QCOMPARE(needed > designedHeight, size.width() < 620);
    form->resize(620, 424);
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
