// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QIcon>

// The program as the desktop knows it. The application name is also the class of its windows
// on X11 (WM_CLASS), which the desktop entry names in StartupWMClass; the desktop file name is
// its application id on Wayland.
inline constexpr char ApplicationName[] = "bowshot";
inline constexpr char OrganizationDomain[] = "io.github.bowshot";
inline constexpr char DesktopFileName[] = "io.github.bowshot";

// Name, version and organisation domain: before the command line is read.
void SetApplicationIdentity();

// Once the application object exists: the desktop file name and a layout from left to right
// whatever the command line (-reverse) or the language says. The main window sets the
// program's icon once its first frame is painted.
void ApplyDesktopIdentity();

// The program's icon, compiled into it, at each size it is drawn in.
QIcon ProgramIcon();
