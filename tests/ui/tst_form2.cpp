#include "Form1Driver.h"
#include "scene/ProblemText.h"
#include "ui/Form2.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void statementLines();
    void windowLayout();
    void secondRequestShowsSameWindow();
    void closedWindowComesBack();
    void problemsMenuOpensOneWindow();
};

void TestForm2::statementLines()
{
    const QStringList lines = QString::fromStdString(ProblemStatements()).split('\r');
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines[0], QStringLiteral("Problem1 (genearal problem)"));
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

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
