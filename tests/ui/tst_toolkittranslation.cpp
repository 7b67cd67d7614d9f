// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "ui/ToolkitTranslation.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <memory>

// Qt's own texts (here a field's context menu) follow the program's language, from Qt's
// translations; English and a language without a catalogue leave them as Qt writes them.
class TestToolkitTranslation : public QObject {
    Q_OBJECT

private slots:
    void contextMenuSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Rückgängig");
        QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("&Annuler");
        QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("&Deshacer");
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
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        SetLanguage("en");
    }
};

QTEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
