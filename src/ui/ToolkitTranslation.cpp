// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/ToolkitTranslation.h"

#include "scene/Catalogue.h"
#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The modifiers that a menu writes beside an item ("Ctrl+S"), in the catalogue's words: the
// same as the keys list's, whatever Qt's own translation calls them ("Control+S" in Spanish)
// and whether it is installed at all. Every other text goes on to Qt's translation.
class ModifierNames final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
        int /*n*/) const override
    {
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        if (qstrcmp(source, "Ctrl") == 0)
            return Said(Msg::ModifierCtrl);
        if (qstrcmp(source, "Shift") == 0)
            return Said(Msg::ModifierShift);
        return {};
    }

    bool isEmpty() const override { return false; }
};

} // namespace

void InstallToolkitTranslation(QCoreApplication& app)
{
    const QString language = QString::fromUtf8(CurrentLanguage());
    if (language != QLatin1String("en")) {
        auto* translator = new QTranslator(&app);
        // qt_LANG gathers the toolkit's modules (qtbase_LANG among them).
        if (translator->load(QStringLiteral("qt_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new ModifierNames(&app));
    // A language written right to left mirrors the windows (their menus open from the right);
    // the canvas and the numbers keep left to right (CanvasWidget, the read-outs, the fields).
    QGuiApplication::setLayoutDirection(
        WritesRightToLeft(CurrentLanguage()) ? Qt::RightToLeft : Qt::LeftToRight);
}
