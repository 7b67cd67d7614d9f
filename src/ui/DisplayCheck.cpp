// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DisplayCheck.h"

#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <xcb/xcb.h>

namespace {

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
    for (const QString& entry : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names.append(entry.section(QLatin1Char(':'), 0, 0).trimmed());
    return names;
}

// Empty when the X server answers.
QString X11Problem(const QString& xDisplayOption)
{
    const bool fromOption = !xDisplayOption.isEmpty();
    const QString display = fromOption ? xDisplayOption : Environment("DISPLAY");
    if (display.isEmpty())
        return Said(Msg::DisplayUnset);
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (!failed)
        return {};
    return Said(
        Msg::DisplayNoAnswer, { display.toStdString(), fromOption ? "-display" : "DISPLAY" });
}

// Empty when the compositor's socket is there.
QString WaylandProblem()
{
    const QString name = Environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return Said(Msg::WaylandUnset);
    const QString socket = QDir::isAbsolutePath(name)
        ? name
        : Environment("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    if (QFileInfo::exists(socket))
        return {};
    return Said(Msg::WaylandMissing, { name.toStdString() });
}

} // namespace

QString DisplayProblem(const QString& platformOption, const QString& xDisplayOption)
{
    QStringList problems;
    for (const QString& platform : Platforms(platformOption)) {
        QString problem;
        if (platform == QLatin1String("xcb"))
            problem = X11Problem(xDisplayOption);
        else if (platform.startsWith(QLatin1String("wayland")))
            problem = WaylandProblem();
        if (problem.isEmpty())
            return {};
        problems.append(problem);
    }
    if (problems.isEmpty())
        return {};
    const bool defaultPlatform
        = platformOption.isEmpty() && Environment("QT_QPA_PLATFORM").isEmpty();
    if (defaultPlatform && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && xDisplayOption.isEmpty()
        && Environment("DISPLAY").isEmpty())
        return Said(Msg::NoDisplayNeither);
    return Said(Msg::NoDisplay, { problems.join(Said(Msg::NoDisplaySeparator)).toStdString() });
}
