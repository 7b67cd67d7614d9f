// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DisplayCheck.h"

#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Empty both when the variable is unset and when it is set to nothing.
QString Environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// The platforms that the toolkit would try, in order, without their ":arguments".
QStringList Platforms(const QString& platformOption)
{
    QString chosen = platformOption;
    if (chosen.isEmpty())
        chosen = Environment("QT_QPA_PLATFORM");
    // With no choice given, the result is Wayland then X11 in a Wayland session whose desktop does
    // not name GNOME, and X11 alone otherwise. With XDG_CURRENT_DESKTOP "ubuntu:GNOME" the lowered
    // text contains "gnome", so only xcb is returned.
    if (chosen.isEmpty()) {
        const QString desktop
            = (Environment("XDG_CURRENT_DESKTOP") + Environment("XDG_SESSION_DESKTOP")).toLower();
        const bool waylandSession = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
            || Environment("XDG_SESSION_TYPE") == QLatin1String("wayland");
        if (waylandSession && !desktop.contains(QLatin1String("gnome")))
            return { QStringLiteral("wayland"), QStringLiteral("xcb") };
        return { QStringLiteral("xcb") };
    }
    QStringList names;
    // Each entry is cut at its first colon and trimmed: "wayland:foo=1; xcb" gives wayland and
    // xcb. Empty entries are skipped, so ";" gives no name at all.
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names.append(entry.section(QLatin1Char(':'), 0, 0).trimmed());
    return names;
}

// The platforms (lower case) of the plugins installed where the toolkit looks for them. Only
// their metadata is read; no plugin is loaded.
QStringList InstalledPlatforms(const QString& pluginPathOption)
{
    // Folders are searched in this order: the option's, QT_QPA_PLATFORM_PLUGIN_PATH's, then the
    // platforms folder under each QT_PLUGIN_PATH root and under the toolkit's own plugin path.
    QStringList folders;
    if (!pluginPathOption.isEmpty())
        folders.append(pluginPathOption.split(QDir::listSeparator(), Qt::SkipEmptyParts));
    folders.append(Environment("QT_QPA_PLATFORM_PLUGIN_PATH")
                       .split(QDir::listSeparator(), Qt::SkipEmptyParts));
    QStringList roots
        = Environment("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    roots.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    for (const QString& root : roots)
        folders.append(root + QStringLiteral("/platforms"));
    // Compared as a prefix, so an IID with a version suffix after this name also counts.
    const QLatin1String interface("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file))
                continue;
            // A file that is no plugin gives metadata without this IID and is skipped.
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QLatin1String("IID")).toString().startsWith(interface))
                continue;
            // The Keys are the platform names the plugin serves, lowered for the callers'
            // case-free comparisons.
            const QJsonArray keys = meta.value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys)
                names.append(key.toString().toLower());
        }
    }
    // A plugin found in two folders is listed once, and the sorted list reads the same in every
    // message.
    names.removeDuplicates();
    names.sort();
    return names;
}

// At most one connection is held, because a later successful check disconnects the earlier one.
xcb_connection_t* CheckedDisplay = nullptr;

// Empty when the X server answers.
QString X11Problem(const QString& xDisplayOption)
{
    const bool fromOption = !xDisplayOption.isEmpty();
    const QString display = fromOption ? xDisplayOption : Environment("DISPLAY");
    if (display.isEmpty())
        return Said(Msg::DisplayUnset);
    const QByteArray name = display.toLocal8Bit();
    // xcb_connect returns a connection object even when it fails, so it is disconnected on failure
    // as well.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    if (!failed) {
        // Held open until the toolkit has connected: an X server that resets when its last
        // client leaves would otherwise refuse the toolkit while it resets.
        if (CheckedDisplay)
            xcb_disconnect(CheckedDisplay);
        CheckedDisplay = connection;
        return {};
    }
    xcb_disconnect(connection);
    // The message names the display and whether it came from the option or the variable.
    return Said(
        Msg::DisplayNoAnswer, { display.toStdString(), fromOption ? "-display" : "DISPLAY" });
}

// Empty when the compositor's socket is there.
QString WaylandProblem()
{
    const QString name = Environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return Said(Msg::WaylandUnset);
    // A relative name is a socket in XDG_RUNTIME_DIR: "wayland-0" becomes that folder plus
    // "/wayland-0".
    const QString socket = QDir::isAbsolutePath(name)
        ? name
        : Environment("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    // Only the socket's existence is checked; no connection is made.
    if (QFileInfo::exists(socket))
        return {};
    return Said(Msg::WaylandMissing, { name.toStdString() });
}

} // namespace

// Clears the pointer, so a second call does nothing.
void ReleaseCheckedDisplay()
{
    if (CheckedDisplay)
        xcb_disconnect(CheckedDisplay);
    CheckedDisplay = nullptr;
}

namespace {

// What the toolkit said while its platform was started, and the handler that was in place.
QtMessageHandler HandlerBefore = nullptr;
// Shared by the guard and HoldOrEnd, and cleared by each new guard.
QList<std::pair<QtMsgType, QString>> HeldMessages;
QString LastWarning;

// The message handler while the guard is alive: every message except a fatal one is held, in
// order, for the destructor.
void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // Where the platform could not be started; the toolkit's last warning says why.
        const QString why = LastWarning.isEmpty() ? message : LastWarning;
        std::fprintf(stderr, "%s: no display could be opened: %s\n",
            qPrintable(QCoreApplication::applicationName()), qPrintable(why.simplified()));
        std::fflush(stderr);
        // _Exit ends the process at once, without destructors or atexit handlers, so no abort
        // follows and the held messages are not replayed.
        std::_Exit(1);
    }
    // Warnings and critical messages, but not debug or info, become the reason that the fatal line
    // gives.
    if (type != QtDebugMsg && type != QtInfoMsg)
        LastWarning = message;
    HeldMessages.append({ type, message });
    Q_UNUSED(context);
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    HeldMessages.clear();
    LastWarning.clear();
    HandlerBefore = qInstallMessageHandler(HoldOrEnd);
}

PlatformStartGuard::~PlatformStartGuard()
{
    // The earlier handler is restored first, so the replayed messages reach it instead of being
    // held again by HoldOrEnd.
    qInstallMessageHandler(HandlerBefore);
    ReleaseCheckedDisplay();
    // The messages are taken out of the shared list before replaying, which leaves the list empty.
    const auto held = std::exchange(HeldMessages, {});
    for (const auto& [type, message] : held) {
        switch (type) {
        case QtDebugMsg:
            qDebug("%s", qPrintable(message));
            break;
        case QtInfoMsg:
            qInfo("%s", qPrintable(message));
            break;
        case QtWarningMsg:
            qWarning("%s", qPrintable(message));
            break;
        // Critical messages, and any other type, are replayed as critical; fatal ones were never
        // held.
        default:
            qCritical("%s", qPrintable(message));
            break;
        }
    }
}

QString UnknownPlatform(const QString& platformOption, const QString& pluginPathOption)
{
    const QStringList named = Platforms(platformOption);
    // Only a -platform option is checked, and only one that names something; a choice made through
    // QT_QPA_PLATFORM alone gives an empty result.
    if (platformOption.isEmpty() || named.isEmpty())
        return {};
    const QStringList installed = InstalledPlatforms(pluginPathOption);
    for (const QString& platform : named) {
        // One installed platform among those named is enough.
        if (installed.contains(platform.toLower()))
            return {};
    }
    return Said(Msg::PlatformNotInstalled,
        { platformOption.toStdString(), installed.join(QStringLiteral(", ")).toStdString() });
}

QString DisplayProblem(
    const QString& platformOption, const QString& xDisplayOption, const QString& pluginPathOption)
{
    // Plugins are looked up only for a platform named explicitly; the default choice is not
    // checked against them.
    const bool named = !platformOption.isEmpty() || !Environment("QT_QPA_PLATFORM").isEmpty();
    const QStringList installed = named ? InstalledPlatforms(pluginPathOption) : QStringList();
    QStringList problems;
    // Platforms are tried in order, as the toolkit falls back, and the first one without a problem
    // ends the check with an empty result. A platform that is neither xcb nor wayland-prefixed
    // gets no problem and so counts as working.
    for (const QString& platform : Platforms(platformOption)) {
        QString problem;
        if (named && !installed.contains(platform.toLower()))
            problem = Said(Msg::NoSuchPlatform, { platform.toStdString() });
        else if (platform == QLatin1String("xcb"))
            problem = X11Problem(xDisplayOption);
        else if (platform.startsWith(QLatin1String("wayland")))
            problem = WaylandProblem();
        if (problem.isEmpty())
            return {};
        problems.append(problem);
    }
    // Reached when the option names no platform, such as ";".
    if (problems.isEmpty())
        return {};
    const bool defaultPlatform
        = platformOption.isEmpty() && Environment("QT_QPA_PLATFORM").isEmpty();
    // With the default choice and neither a Wayland nor an X display named anywhere, one sentence
    // says so instead of listing each platform's problem.
    if (defaultPlatform && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && xDisplayOption.isEmpty()
        && Environment("DISPLAY").isEmpty())
        return Said(Msg::NoDisplayNeither);
    // Otherwise each platform's problem, in the order tried, is joined into one sentence.
    return Said(Msg::NoDisplay, { problems.join(Said(Msg::NoDisplaySeparator)).toStdString() });
}

void StartNoSessionBus()
{
    // A bus that is already named is left as it is.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The per-user bus of a systemd session, which the library finds without the variable.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QDir(runtime).filePath(QStringLiteral("bus"))).exists())
        return;
    // An address of no transport the library knows: it fails at once and starts nothing.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
