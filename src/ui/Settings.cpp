// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Settings.h"

#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include "ui/CommandLine.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <cmath>
#include <memory>

namespace {

// The organisation and the application are both the program: bowshot/bowshot.conf.
const QString FolderName = QStringLiteral("bowshot");
const QString FileName = QStringLiteral("bowshot");

const QString FullScreenKey = QStringLiteral("Window/FullScreen");
const QString ZoomKey = QStringLiteral("Window/Zoom");
const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString SlowMotionKey = QStringLiteral("Flight/SlowMotion");

// The first four bytes of what QWidget::saveGeometry writes.
constexpr quint32 GeometryMagic = 0x1D9D0CB;

std::unique_ptr<QSettings> Open(QSettings::Scope scope)
{
    auto settings
        = std::make_unique<QSettings>(QSettings::NativeFormat, scope, FolderName, FileName);
    // Only this file: not the organisation's file beside it, nor the lab's under the user's.
    settings->setFallbacksEnabled(false);
    return settings;
}

// A value as the file holds it: a string, whatever Qt would make of it.
QString Text(const QVariant& value)
{
    return value.toString().trimmed();
}

std::optional<bool> ReadBool(const QVariant& value)
{
    const QString text = Text(value).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<double> ReadZoom(const QVariant& value)
{
    bool ok = false;
    const double zoom = QLocale::c().toDouble(Text(value), &ok);
    if (!ok || !std::isfinite(zoom) || zoom < CommandLine::MinZoom || zoom > CommandLine::MaxZoom)
        return std::nullopt;
    return zoom;
}

bool IsGeometry(const QVariant& value)
{
    const QByteArray bytes = value.toByteArray();
    if (value.typeId() != QMetaType::QByteArray || bytes.size() < 4)
        return false;
    QDataStream stream(bytes);
    quint32 magic = 0;
    stream >> magic;
    return magic == GeometryMagic;
}

// Reads the values one file holds into values; wrong lists the keys whose values were wrong.
void ReadFile(QSettings& file, Preferences& values, QStringList& wrong)
{
    auto note = [&wrong, &file](const QString& key) {
        wrong.append(QStringLiteral("%1=%2").arg(key, Text(file.value(key)).left(20)));
    };
    if (file.contains(FullScreenKey)) {
        if (const auto full = ReadBool(file.value(FullScreenKey)))
            values.fullScreen = *full;
        else
            note(FullScreenKey);
    }
    if (file.contains(ZoomKey)) {
        if (const auto zoom = ReadZoom(file.value(ZoomKey)))
            values.zoom = zoom;
        else
            note(ZoomKey);
    }
    if (file.contains(GeometryKey)) {
        if (IsGeometry(file.value(GeometryKey)))
            values.windowGeometry = file.value(GeometryKey).toByteArray();
        else
            wrong.append(GeometryKey);
    }
    if (file.contains(SlowMotionKey)) {
        if (const auto slow = ReadBool(file.value(SlowMotionKey)))
            values.slowMotion = *slow;
        else
            note(SlowMotionKey);
    }
}

void Write(const QString& key, const QVariant& value)
{
    const auto file = Open(QSettings::UserScope);
    // A file that could not be read is not overwritten: the user may want to mend it.
    if (file->status() != QSettings::NoError)
        return;
    file->setValue(key, value);
    file->sync();
}

} // namespace

ReadPreferences LoadPreferences()
{
    ReadPreferences read;
    QStringList problems;
    for (const QSettings::Scope scope : { QSettings::SystemScope, QSettings::UserScope }) {
        const auto file = Open(scope);
        const QString name = file->fileName();
        switch (file->status()) {
        case QSettings::NoError:
            break;
        case QSettings::AccessError:
            problems.append(Said(Msg::SettingsUnreadable, { name.toStdString() }));
            continue;
        case QSettings::FormatError:
            problems.append(Said(Msg::SettingsMalformed, { name.toStdString() }));
            continue;
        }
        QStringList wrong;
        ReadFile(*file, read.values, wrong);
        if (!wrong.isEmpty())
            problems.append(Said(Msg::SettingsWrongValues,
                { name.toStdString(), wrong.join(QStringLiteral(", ")).toStdString() }));
    }
    if (!problems.isEmpty())
        read.problem = Said(
            Msg::SettingsDefaults, { problems.join(Said(Msg::NoDisplaySeparator)).toStdString() });
    return read;
}

void RememberFullScreen(bool fullScreen)
{
    Write(FullScreenKey, fullScreen);
}

void RememberZoom(double zoom)
{
    Write(ZoomKey, QLocale::c().toString(zoom));
}

void RememberSlowMotion(bool slow)
{
    Write(SlowMotionKey, slow);
}

void RememberWindowGeometry(const QByteArray& geometry)
{
    Write(GeometryKey, geometry);
}

QString ForgetPreferences()
{
    const QString name = UserPreferencesFile();
    if (!QFileInfo::exists(name) || QFile::remove(name))
        return {};
    return Said(Msg::SettingsNotRemoved, { name.toStdString() });
}

QString UserPreferencesFile()
{
    return Open(QSettings::UserScope)->fileName();
}
