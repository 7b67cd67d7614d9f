// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/AppIdentity.h"

#include <QApplication>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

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
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

namespace {

// The icon's square pictures, one file for each size, each read when a size first needs it:
// the window system asks for the small ones, the large ones may never be drawn.
class IconFiles : public QIconEngine {
public:
    explicit IconFiles(QMap<int, QString> files)
        : files_(std::move(files))
    { }

    QIconEngine* clone() const override { return new IconFiles(*this); }
    QString key() const override { return QStringLiteral("bowshot.IconFiles"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : files_.keys())
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(std::min(side, files_.lastKey()), std::min(side, files_.lastKey()));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty())
            return {};
        // The smallest picture at least as large, else the largest, scaled down to the size.
        const auto file = files_.lowerBound(wanted.width());
        const int side = file == files_.end() ? files_.lastKey() : file.key();
        QPixmap& read = read_[side];
        if (read.isNull())
            read = QPixmap(files_.value(side));
        if (read.isNull() || read.size() == wanted)
            return read;
        return read.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize size = rect.size() * painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    QMap<int, QString> files_; // by the side of the square, in pixels
    QMap<int, QPixmap> read_;
};

} // namespace

QIcon ProgramIcon()
{
    QMap<int, QString> files;
    for (int size : { 16, 22, 32, 48, 64, 128, 256 })
        files.insert(size, QStringLiteral(":/icons/%1/io.github.bowshot.png").arg(size));
    return QIcon(new IconFiles(files));
}
