// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/AppIdentity.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <vector>

namespace {
Qt::LayoutDirection DirectionFromToolkit = Qt::LayoutDirectionAuto;
} // namespace

// The program's identity as main sets it, on an application started with the toolkit's -reverse:
// the window keeps its layout from left to right and carries the program's icon.
class TestIdentity : public QObject {
    Q_OBJECT
private slots:
    void namesAndVersion();
    void layoutStaysLeftToRight();
    void iconAtEachSize();
};

void TestIdentity::namesAndVersion()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("bowshot"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(BOWSHOT_VERSION));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("io.github.bowshot"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.bowshot"));
}

void TestIdentity::layoutStaysLeftToRight()
{
    // The toolkit did take -reverse: the direction was mirrored before the identity was set.
    QCOMPARE(DirectionFromToolkit, Qt::RightToLeft);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    Form1 form;
    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
    const QWidget* reset = form.findChild<QWidget*>(QStringLiteral("Command1"));
    QVERIFY(reset);
    QVERIFY(!reset->isRightToLeft());
    // The menu bar starts at the left: Problems first.
    QMenuBar* bar = form.menuBar();
    QVERIFY(!bar->actions().isEmpty());
    bar->resize(800, bar->sizeHint().height());
    QVERIFY(bar->actionGeometry(bar->actions().first()).left() < 100);
}

void TestIdentity::iconAtEachSize()
{
    const QIcon icon = ProgramIcon();
    QVERIFY(!icon.isNull());
    // Drawn for each size, the small ones of menus and panels too, not scaled from a larger one.
    for (int size : { 16, 22, 32, 48, 64, 128, 256 }) {
        QVERIFY2(
            icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The sky at the top, the red target near the top right: the program's own picture.
        const QColor sky = image.pixelColor(size / 2, size / 16);
        QVERIFY2(sky.blue() > 200 && sky.red() < 180, qPrintable(sky.name()));
        const QColor target = image.pixelColor(size * 104 / 128, size * 40 / 128);
        // Whole pixels of red at the larger sizes; blended with its edge at the small ones.
        if (size >= 48)
            QCOMPARE(target, QColor(Qt::red));
        else
            QVERIFY2(target.red() > 200 && target.green() < 60 && target.blue() < 60,
                qPrintable(target.name()));
    }
    // The main window takes it as its own once its first frame is painted.
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    QCOMPARE(form.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    QCOMPARE(form.windowIcon().availableSizes(), icon.availableSizes());
}

int main(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    char reverse[] = "-reverse";
    arguments.push_back(reverse);
    int count = static_cast<int>(arguments.size());
    SetApplicationIdentity();
    QApplication app(count, arguments.data());
    DirectionFromToolkit = QGuiApplication::layoutDirection();
    ApplyDesktopIdentity();
    TestIdentity test;
    return QTest::qExec(&test, count, arguments.data());
}
#include "tst_identity.moc"
