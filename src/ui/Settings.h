// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QByteArray>
#include <QString>

#include "scene/World.h"

#include <optional>
#include <set>

// What the program keeps between runs: how its window is shown and how flights are paced. The
// lesson itself (the angle, the speed, the target's place) is never kept: every run starts it
// anew.
//
// The user's own file is bowshot/bowshot.conf in the XDG configuration folder
// (~/.config/bowshot/bowshot.conf); a computer lab's defaults for every user are
// bowshot/bowshot.conf in the first folder of XDG_CONFIG_DIRS (/etc/xdg/bowshot/bowshot.conf),
// and a value in the user's file beats the lab's. Both are INI files:
//
//   [Window]
//   FullScreen=false      ; true (the default): the whole screen; false: a window with a frame
//   Zoom=1.5              ; a fixed zoom from 0.5 to 4; left out: the form fits the screen
//   Geometry=...          ; the window's place and size, as the program wrote it
//   [Flight]
//   SlowMotion=true       ; flights at a quarter of real time
//   [View]
//   KeepTrails=true       ; View > Keep Earlier Trails on from the start
//   Grid=true             ; View > Grid on from the start
//   [Lab]
//   Gravity=Moon          ; Lab > Gravity: Earth (the default), Moon, Mars or Jupiter
//   AirResistance=true    ; Lab > Air Resistance on from the start
//   Vectors=true          ; Lab > Vectors on from the start
//
// The lab's file may also fix settings, so that pupils cannot change them:
//
//   [General]
//   Locked=Window/FullScreen, Window/Zoom, Lab/Gravity
//
// names them by the keys above (Window/FullScreen, Window/Zoom, Flight/SlowMotion,
// View/KeepTrails, View/Grid, Lab/Gravity, Lab/AirResistance, Lab/Vectors). A fixed setting has
// the lab's value (or the program's default when the lab's file gives none), the user's file
// is not read for it, nothing in the window changes it and it is never written. A name that is
// not one of those is left out and said on the terminal.
//
// Each file is read on its own. One that cannot be read (no permission, or a pipe, a device or
// a folder in its place) or that is malformed is named, left out whole and never written over.
// The settings a lab can fix.
enum class Lockable : std::uint8_t {
    FullScreen,
    Zoom,
    SlowMotion,
    KeepTrails,
    Grid,
    Gravity,
    AirResistance,
    Vectors,
};

struct Preferences {
    bool fullScreen = true;
    std::optional<double> zoom;
    bool slowMotion = false;
    bool keepTrails = false;
    bool grid = false;
    World gravity = World::Earth;
    bool airResistance = false;
    bool vectors = false;
    // The window's place and size when it is not full screen, as QWidget::saveGeometry gives
    // it; empty when none is known.
    QByteArray windowGeometry;
    // What the lab's file fixes.
    std::set<Lockable> locked;
    bool Locked(Lockable setting) const { return locked.contains(setting); }
};

struct ReadPreferences {
    Preferences values;
    // One line about the files that could not be read, or the values that were wrong and so
    // replaced by their defaults; empty when all was well.
    QString problem;
};

// The lab's defaults overlaid by the user's own settings. A file that cannot be read or is
// malformed is left out whole; a value that is not one the program can use gives its default.
ReadPreferences LoadPreferences();

// Who changes a setting. A choice the user makes in the window (F11, S) is kept even when the
// user's file could not be used: that file is first moved aside whole, as bowshot.conf.old,
// with one line on standard error. What is only kept along (the window's place, the command
// line's choices) is never written into such a file.
enum class Change { ByUser, Kept };

// Each writes only its own value into the user's file, so that the lab's other defaults still
// apply; a setting the lab's file fixes (as the last LoadPreferences found) is never written. They
// say nothing when the file cannot be written: the run goes on as it is.
void RememberFullScreen(bool fullScreen, Change change = Change::ByUser);
void RememberZoom(double zoom, Change change = Change::ByUser);
void RememberSlowMotion(bool slow, Change change = Change::ByUser);
void RememberWindowGeometry(const QByteArray& geometry);
void RememberKeepTrails(bool on);
void RememberGrid(bool on);
void RememberGravity(World world);
void RememberAirResistance(bool on);
void RememberVectors(bool on);
// The form fitted to the screen again: the user's fixed zoom goes (the lab's applies again).
void ForgetZoom();

// Removes the user's own settings; the lab's defaults stay. Empty when done, else why not.
QString ForgetPreferences();

// The user's settings file, where it is or would be.
QString UserPreferencesFile();
