// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

class QAction;
class QMainWindow;
class QMenu;

// The menus that a desktop program has after the layout's own: View, for how the window is
// shown, and Help. Their items are named (objectName) as the fields here.
struct DesktopMenus {
    QMenu* View = nullptr;
    QAction* FullScreen = nullptr; // checked: the whole screen; F11
    QMenu* Help = nullptr;
    QAction* Keys = nullptr;
    QAction* Guide = nullptr; // F1, from every window of the program
    QAction* About = nullptr;
};

// Adds the View and Help menus to the end of the window's menu bar. A new item of the View
// menu is one more entry in the list that BuildDesktopMenus walks.
DesktopMenus BuildDesktopMenus(QMainWindow& form);
