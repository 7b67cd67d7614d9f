// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QString>

// Why the toolkit could not show a window on the platform it would choose, as one sentence
// without a full stop ("no display could be opened: ..."), or an empty string when it could.
// The toolkit ends the process with an abort when its platform cannot connect; this asks the
// same question first, so that the program can say it in its own words.
//
// The platform is the -platform option, else QT_QPA_PLATFORM, else the toolkit's default (Wayland
// before X11 in a Wayland session). A list "a;b" is tried in order, as the toolkit does. X11 is
// asked whether its display answers (xDisplay is the -display option, else DISPLAY); Wayland
// whether the socket of WAYLAND_DISPLAY exists (not whether the toolkit's Wayland plugin is
// installed); any other platform (offscreen, minimal, eglfs, ...) is taken to work. A platform
// named by the option or QT_QPA_PLATFORM that the toolkit has no plugin for does not work.
QString DisplayProblem(const QString& platformOption, const QString& xDisplayOption,
    const QString& pluginPathOption = {});

// Why a value of the -platform option cannot work, as one sentence with a full stop: none of the
// platforms it names has a plugin installed (a misspelt name). Empty when one has. The plugins
// are looked for where the toolkit looks: pluginPathOption (-platformpluginpath),
// QT_QPA_PLATFORM_PLUGIN_PATH, QT_PLUGIN_PATH and the toolkit's own folder.
QString UnknownPlatform(const QString& platformOption, const QString& pluginPathOption = {});

// The X connection that DisplayProblem opened to ask, held until the toolkit has its own.
void ReleaseCheckedDisplay();

// Around the construction of the application object: should its platform still fail to start
// (a display that went away since DisplayProblem asked), the toolkit's fatal message ends the
// process with status 1 and one line instead of an abort. The toolkit's other messages meanwhile
// are held and handed on when the guard ends; it also releases the checked display.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

// Before the application object: without a session bus (a kiosk, a bare X server), the D-Bus
// library that the toolkit's accessibility bridge and input methods use would start one of its
// own through dbus-launch, and that daemon outlives the program. With no session bus named and
// none at the per-user place ($XDG_RUNTIME_DIR/bus), the bus is marked disabled instead: the
// toolkit then goes without D-Bus, as it would have to anyway, for a screen reader finds the
// program only on the session's bus.
void StartNoSessionBus();
