// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/Form1.h"
#include "ui/ToolkitTranslation.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt's own texts (here a field's context menu) follow the program's language, from Qt's
// translations; English and a language without a catalogue leave them as Qt writes them. The
// menus write their shortcuts in the words of the keys list, not in Qt's.
class TestToolkitTranslation : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        SetLanguage("en");
    }

    void contextMenuSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Rückgängig");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("&Annuler");
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("&Deshacer");
        QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("Ann&ulla");
        QTest::newRow("Brazilian Portuguese")
            << QStringLiteral("pt_BR") << QStringLiteral("&Desfazer");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("&Undo");
        QTest::newRow("a language without a catalogue")
            << QStringLiteral("xx") << QStringLiteral("&Undo");
    }

    void contextMenuSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, undo);
        SetLanguage(language.toStdString());
        InstallToolkitTranslation(*qApp);
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        const QList<QAction*> actions = menu->actions();
        QVERIFY(!actions.isEmpty());
        QCOMPARE(actions.first()->text().section(QLatin1Char('\t'), 0, 0), undo);
    }

    // Arabic mirrors the windows: the form's controls right of the canvas, the menus from the
    // right; the canvas keeps the physics' axes, the read-outs and fields their numbers' order.
    void arabicMirrorsTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("Arabic") << QStringLiteral("ar") << true;
        QTest::newRow("Chinese") << QStringLiteral("zh_CN") << false;
        QTest::newRow("German") << QStringLiteral("de") << false;
    }

    void arabicMirrorsTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(bool, mirrored);
        SetLanguage(language.toStdString());
        InstallToolkitTranslation(*qApp);
        const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        QCOMPARE(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        Form1 form(1.0);
        const QWidget* reset = form.findChild<QWidget*>(QStringLiteral("Command4"));
        const QWidget* picture = form.findChild<QWidget*>(QStringLiteral("Picture1"));
        QVERIFY(reset && picture);
        const int resetLeft = reset->mapTo(&form, QPoint(0, 0)).x();
        const int pictureLeft = picture->mapTo(&form, QPoint(0, 0)).x();
        QCOMPARE(resetLeft > pictureLeft, mirrored);
        QCOMPARE(picture->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(
            form.findChild<QWidget*>(QStringLiteral("Label2"))->layoutDirection(), Qt::LeftToRight);
    }

    // Each shortcut that a menu writes beside its item (as QMenu does, in native text) is
    // written so in the keys list; Qt's own Spanish would write "Control+S" where the keys
    // list, and the keyboard, say "Ctrl+S".
    void menusNameShortcutsAsTheKeysList_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("copyPicture");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Strg+Umschalt+C");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Ctrl+Maj+C");
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Ctrl+Mayús+C");
        QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("Ctrl+Maiusc+C");
        QTest::newRow("Brazilian Portuguese")
            << QStringLiteral("pt_BR") << QStringLiteral("Ctrl+Shift+C");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Ctrl+Shift+C");
    }

    void menusNameShortcutsAsTheKeysList()
    {
        QFETCH(QString, language);
        QFETCH(QString, copyPicture);
        SetLanguage(language.toStdString());
        InstallToolkitTranslation(*qApp);
        Form1 form;
        form.Menus.Keys->trigger();
        auto* keys = form.findChild<QWidget*>(QStringLiteral("Keys"));
        QVERIFY(keys);
        auto* table = keys->findChild<QTableWidget*>(QStringLiteral("KeysTable"));
        QVERIFY(table);
        QStringList listed;
        for (int row = 0; row < table->rowCount(); ++row)
            listed.append(table->item(row, 0)->text().split(QStringLiteral(", ")));
        QStringList shown;
        for (const QAction* action : form.findChildren<QAction*>()) {
            if (!action->shortcut().isEmpty())
                shown.append(action->shortcut().toString(QKeySequence::NativeText));
        }
        QVERIFY2(shown.contains(copyPicture), qPrintable(shown.join(QStringLiteral(" | "))));
        for (const QString& key : shown) {
            QVERIFY2(listed.contains(key),
                qPrintable(
                    key + QStringLiteral(" is not in ") + listed.join(QStringLiteral(" | "))));
        }
    }
};

QTEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
