// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Settings.h"

#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include "ui/CommandLine.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's place under a configuration folder: bowshot/bowshot.conf.
const QString RelativeName = QStringLiteral("bowshot/bowshot.conf");
// A settings file holds a few short lines; anything larger is not one.
constexpr qint64 LargestFile = 64 * 1024;

const QString FullScreenKey = QStringLiteral("Window/FullScreen");
const QString ZoomKey = QStringLiteral("Window/Zoom");
const QString GeometryKey = QStringLiteral("Window/Geometry");
const QString SlowMotionKey = QStringLiteral("Flight/SlowMotion");
const QString KeepTrailsKey = QStringLiteral("View/KeepTrails");
const QString GridKey = QStringLiteral("View/Grid");
const QString GravityKey = QStringLiteral("Lab/Gravity");
const QString AirResistanceKey = QStringLiteral("Lab/AirResistance");

// The worlds as the file names them.
constexpr std::pair<World, const char*> WorldNames[] { { World::Earth, "Earth" },
    { World::Moon, "Moon" }, { World::Mars, "Mars" }, { World::Jupiter, "Jupiter" } };
const QString VectorsKey = QStringLiteral("Lab/Vectors");
// In the lab's file: the settings it fixes.
const QString LockedKey = QStringLiteral("Locked");

// The settings a lab can fix, by their keys.
const std::pair<Lockable, const QString*> LockableKeys[] { { Lockable::FullScreen, &FullScreenKey },
    { Lockable::Zoom, &ZoomKey }, { Lockable::SlowMotion, &SlowMotionKey },
    { Lockable::KeepTrails, &KeepTrailsKey }, { Lockable::Grid, &GridKey },
    { Lockable::Gravity, &GravityKey }, { Lockable::AirResistance, &AirResistanceKey },
    { Lockable::Vectors, &VectorsKey } };

// The keys that the lab's file fixed when the settings were last read: never written.
QStringList& LockedKeys()
{
    static QStringList keys;
    return keys;
}

// The first four bytes of what QWidget::saveGeometry writes.
constexpr quint32 GeometryMagic = 0x1D9D0CB;

QString LabPreferencesFile()
{
    // The first of XDG_CONFIG_DIRS, as the desktop's own programs look there.
    QString folder = QFile::decodeName(qgetenv("XDG_CONFIG_DIRS")).section(QLatin1Char(':'), 0, 0);
    if (folder.isEmpty())
        folder = QStringLiteral("/etc/xdg");
    return QDir(folder).filePath(RelativeName);
}

// What a settings file is found to be, looked at on its own.
enum class FileState { Missing, Good, Unreadable, Malformed };

// Lines as an INI file has them: blank, a comment, [a section], or key=value; text in UTF-8
// without control characters.
bool LooksLikeSettings(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        for (const QChar c : line) {
            if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
                return false;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) ? !line.endsWith(QLatin1Char(']'))
                                              : !line.contains(QLatin1Char('=')))
            return false;
    }
    return true;
}

// Reads the file without waiting on it: a pipe, a device or a folder in its place is left
// alone and counts as unreadable.
FileState Look(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
    struct stat status { };
    QByteArray bytes;
    FileState state = FileState::Good;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        state = FileState::Unreadable;
    } else if (status.st_size > LargestFile) {
        state = FileState::Malformed;
    } else {
        bytes.resize(static_cast<qsizetype>(status.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n
                = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        if (got != bytes.size())
            state = FileState::Unreadable;
        else if (!LooksLikeSettings(bytes))
            state = FileState::Malformed;
    }
    ::close(fd);
    if (state == FileState::Good
        && QSettings(path, QSettings::IniFormat).status() == QSettings::FormatError)
        state = FileState::Malformed;
    return state;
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

// Reads the values one file holds into values, but for the keys in skip; wrong lists the keys
// whose values were wrong.
void ReadFile(QSettings& file, Preferences& values, QStringList& wrong, const QStringList& skip)
{
    auto note = [&wrong, &file](const QString& key) {
        wrong.append(QStringLiteral("%1=%2").arg(key, Text(file.value(key)).left(20)));
    };
    auto has
        = [&file, &skip](const QString& key) { return file.contains(key) && !skip.contains(key); };
    if (has(FullScreenKey)) {
        if (const auto full = ReadBool(file.value(FullScreenKey)))
            values.fullScreen = *full;
        else
            note(FullScreenKey);
    }
    if (has(ZoomKey)) {
        if (const auto zoom = ReadZoom(file.value(ZoomKey)))
            values.zoom = zoom;
        else
            note(ZoomKey);
    }
    if (has(GravityKey)) {
        const QString name = file.value(GravityKey).toString();
        const auto* world = std::find_if(std::begin(WorldNames), std::end(WorldNames),
            [&name](const auto& pair) { return name == QLatin1String(pair.second); });
        if (world != std::end(WorldNames))
            values.gravity = world->first;
        else
            note(GravityKey);
    }
    if (has(GeometryKey)) {
        if (IsGeometry(file.value(GeometryKey)))
            values.windowGeometry = file.value(GeometryKey).toByteArray();
        else
            wrong.append(GeometryKey);
    }
    for (const auto& [key, value] : { std::pair { &SlowMotionKey, &values.slowMotion },
             std::pair { &KeepTrailsKey, &values.keepTrails }, std::pair { &GridKey, &values.grid },
             std::pair { &AirResistanceKey, &values.airResistance },
             std::pair { &VectorsKey, &values.vectors } }) {
        if (!has(*key))
            continue;
        if (const auto on = ReadBool(file.value(*key)))
            *value = *on;
        else
            note(*key);
    }
}

// The settings the lab's file fixes, from its Locked value: names separated by commas. Those
// that name no setting a lab can fix go into unknown.
std::set<Lockable> ReadLocks(QSettings& file, QStringList& unknown)
{
    std::set<Lockable> locked;
    if (!file.contains(LockedKey))
        return locked;
    // Without quotes, the file's commas already make a list of it.
    for (const QString& part : file.value(LockedKey).toStringList()) {
        for (const QString& raw : part.split(QLatin1Char(','))) {
            const QString name = raw.trimmed();
            if (name.isEmpty())
                continue;
            const auto* known = std::find_if(std::begin(LockableKeys), std::end(LockableKeys),
                [&name](const auto& pair) { return name == *pair.second; });
            if (known != std::end(LockableKeys))
                locked.insert(known->first);
            else if (!unknown.contains(name))
                unknown.append(name.left(40));
        }
    }
    return locked;
}

// Moves a file that could not be used out of the way, under a name of its own beside it:
// bowshot.conf.old, else bowshot.conf.old.2, ... Empty when it could not be moved.
QString SetAside(const QString& path)
{
    for (int n = 1; n < 100; ++n) {
        const QString aside
            = path + QStringLiteral(".old") + (n > 1 ? QStringLiteral(".%1").arg(n) : QString());
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        // Never over a file that is there already.
        const QByteArray from = QFile::encodeName(path), to = QFile::encodeName(aside);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE)
            != 0) {
            if (errno == EEXIST)
                continue;
            // A file system that cannot promise that: the name was free a moment ago.
            if (errno != EINVAL || ::rename(from.constData(), to.constData()) != 0)
                return {};
        }
        return aside;
    }
    return {};
}

void Say(const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", ApplicationName, qPrintable(line));
    std::fflush(stderr);
}

// The value written, or the key removed when value is null.
void Write(const QString& key, const QVariant& value, Change change)
{
    if (LockedKeys().contains(key))
        return;
    const QString path = UserPreferencesFile();
    switch (Look(path)) {
    case FileState::Missing:
        if (value.isNull() || !QDir().mkpath(QFileInfo(path).path()))
            return;
        break;
    case FileState::Good:
        break;
    case FileState::Unreadable:
    case FileState::Malformed:
        // Never written over: the user may want to mend it. A choice the user makes now is
        // kept in a new file, the old one moved aside whole; anything else waits.
        if (change != Change::ByUser || !QFileInfo(path).isFile() || QFileInfo(path).isSymLink())
            return;
        if (const QString aside = SetAside(path); !aside.isEmpty())
            Say(Said(Msg::SettingsSetAside, { path.toStdString(), aside.toStdString() }));
        else
            return;
        break;
    }
    QSettings file(path, QSettings::IniFormat);
    if (value.isNull())
        file.remove(key);
    else
        file.setValue(key, value);
    file.sync();
}

} // namespace

ReadPreferences LoadPreferences()
{
    ReadPreferences read;
    QStringList problems;
    // The lab's fixed settings: their keys are neither read from the user's file nor written.
    QStringList locked;
    // Each file on its own: one that cannot be used leaves the other's values in force.
    for (const bool isLab : { true, false }) {
        const QString name = isLab ? LabPreferencesFile() : UserPreferencesFile();
        switch (Look(name)) {
        case FileState::Missing:
            continue;
        case FileState::Unreadable:
            problems.append(Said(Msg::SettingsUnreadable, { name.toStdString() }));
            continue;
        case FileState::Malformed:
            problems.append(Said(Msg::SettingsMalformed, { name.toStdString() }));
            continue;
        case FileState::Good:
            break;
        }
        QSettings file(name, QSettings::IniFormat);
        QStringList wrong;
        ReadFile(file, read.values, wrong, locked);
        if (!wrong.isEmpty())
            problems.append(Said(Msg::SettingsWrongValues,
                { name.toStdString(), wrong.join(QStringLiteral(", ")).toStdString() }));
        if (!isLab)
            continue;
        QStringList unknown;
        read.values.locked = ReadLocks(file, unknown);
        for (const auto& [setting, key] : LockableKeys) {
            if (read.values.Locked(setting))
                locked.append(*key);
        }
        if (!unknown.isEmpty())
            problems.append(Said(Msg::SettingsUnknownLocks,
                { name.toStdString(), unknown.join(QStringLiteral(", ")).toStdString() }));
    }
    LockedKeys() = locked;
    if (!problems.isEmpty())
        read.problem = Said(
            Msg::SettingsDefaults, { problems.join(Said(Msg::NoDisplaySeparator)).toStdString() });
    return read;
}

void RememberFullScreen(bool fullScreen, Change change)
{
    Write(FullScreenKey, fullScreen, change);
}

void RememberZoom(double zoom, Change change)
{
    Write(ZoomKey, QLocale::c().toString(zoom), change);
}

void RememberSlowMotion(bool slow, Change change)
{
    Write(SlowMotionKey, slow, change);
}

void RememberWindowGeometry(const QByteArray& geometry)
{
    Write(GeometryKey, geometry, Change::Kept);
}

void RememberKeepTrails(bool on)
{
    Write(KeepTrailsKey, on, Change::ByUser);
}

void RememberGrid(bool on)
{
    Write(GridKey, on, Change::ByUser);
}

void RememberGravity(World world)
{
    for (const auto& [each, name] : WorldNames) {
        if (each == world)
            Write(GravityKey, QString::fromLatin1(name), Change::ByUser);
    }
}

void RememberAirResistance(bool on)
{
    Write(AirResistanceKey, on, Change::ByUser);
}

void RememberVectors(bool on)
{
    Write(VectorsKey, on, Change::ByUser);
}

void ForgetZoom()
{
    Write(ZoomKey, QVariant(), Change::ByUser);
}

QString ForgetPreferences()
{
    const QString name = UserPreferencesFile();
    const QFileInfo file(name);
    // Only a file: whatever else stands in its place is not the program's to remove.
    if (!file.exists() && !file.isSymLink())
        return {};
    if ((file.isFile() || file.isSymLink()) && QFile::remove(name))
        return {};
    return Said(Msg::SettingsNotRemoved, { name.toStdString() });
}

QString UserPreferencesFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(RelativeName);
}
