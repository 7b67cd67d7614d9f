// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/AppIdentity.h"

#include <QApplication>

#ifndef BOWSHOT_VERSION
#error "The build names the version in BOWSHOT_VERSION"
#endif

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QCoreApplication::setApplicationVersion(QStringLiteral(BOWSHOT_VERSION));
    QCoreApplication::setOrganizationDomain(QString::fromLatin1(OrganizationDomain));
}

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QGuiApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : { 16, 22, 32, 48, 64, 128, 256 })
        icon.addFile(
            QStringLiteral(":/icons/%1/io.github.bowshot.png").arg(size), QSize(size, size));
    return icon;
}
