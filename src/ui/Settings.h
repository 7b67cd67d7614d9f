// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the program keeps between runs: how its window is shown and how flights are paced. The
// lesson itself (the angle, the speed, the target's place) is never kept: every run starts it
// anew.
//
// The user's own file is bowshot/bowshot.conf in the XDG configuration folder
// (~/.config/bowshot/bowshot.conf); a computer lab's defaults for every user are
// /etc/xdg/bowshot/bowshot.conf, and a value in the user's file beats the lab's. Both are INI
// files:
//
//   [Window]
//   FullScreen=false      ; true (the default): the whole screen; false: a window with a frame
//   Zoom=1.5              ; a fixed zoom from 0.5 to 4; left out: the form fits the screen
//   Geometry=...          ; the window's place and size, as the program wrote it
//   [Flight]
//   SlowMotion=true       ; flights at a quarter of real time
struct Preferences {
    bool fullScreen = true;
    std::optional<double> zoom;
    bool slowMotion = false;
    // The window's place and size when it is not full screen, as QWidget::saveGeometry gives
    // it; empty when none is known.
    QByteArray windowGeometry;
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

// Each writes only its own value into the user's file, so that the lab's other defaults still
// apply. They say nothing when the file cannot be written: the run goes on as it is.
void RememberFullScreen(bool fullScreen);
void RememberZoom(double zoom);
void RememberSlowMotion(bool slow);
void RememberWindowGeometry(const QByteArray& geometry);

// Removes the user's own settings; the lab's defaults stay. Empty when done, else why not.
QString ForgetPreferences();

// The user's settings file, where it is or would be.
QString UserPreferencesFile();
