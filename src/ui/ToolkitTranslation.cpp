// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/ToolkitTranslation.h"

#include "scene/Catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void InstallToolkitTranslation(QCoreApplication& app)
{
    const QString language = QString::fromUtf8(CurrentLanguage());
    if (language == QLatin1String("en"))
        return;
    auto* translator = new QTranslator(&app);
    // qt_LANG gathers the toolkit's modules (qtbase_LANG among them).
    if (translator->load(
            QStringLiteral("qt_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
