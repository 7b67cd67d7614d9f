// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MenuTable.h"

#include <array>

class QAction;
class QMainWindow;
class QMenu;

// The menus that a desktop program has after the layout's own: View, for how the window is
// shown and the measuring instrument, Lab, and Help, built from the core's MenuTable. Their items
// are named (objectName) as the table names them.
struct DesktopMenus {
    QMenu* View = nullptr;
    QAction* FullScreen = nullptr; // checked: the whole screen; F11
    QMenu* Lab = nullptr; // the flight's gravity and air resistance
    QMenu* Help = nullptr;
    QAction* Keys = nullptr;
    QAction* Guide = nullptr; // F1, from every window of the program
    QAction* About = nullptr;
    // Every item of the table that the desktop builds here, by its enum (a menu by its menu
    // bar item); nullptr for the layout's menus and for the page's alone.
    std::array<QAction*, static_cast<std::size_t>(MenuItem::Graphs) + 1> Items {};

    QAction* Item(MenuItem item) const { return Items[static_cast<std::size_t>(item)]; }
};

// Adds the View, Lab and Help menus to the end of the window's menu bar, as MenuTable has them.
DesktopMenus BuildDesktopMenus(QMainWindow& form);
