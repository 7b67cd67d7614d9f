// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DesktopMenus.h"

#include "scene/Messages.h"
#include "ui/Toolkit.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// One item of a menu: its name, caption, key and whether it is switched on and off.
struct ItemSpec {
    const char* Name;
    const Message* Caption;
    Qt::Key Key; // Qt::Key_unknown: none
    bool Checkable;
    QAction* DesktopMenus::*Field;
};

constexpr ItemSpec ViewItems[] = {
    { "FullScreen", &Msg::MenuFullScreen, Qt::Key_F11, true, &DesktopMenus::FullScreen },
};

constexpr ItemSpec HelpItems[] = {
    { "Keys", &Msg::MenuKeys, Qt::Key_unknown, false, &DesktopMenus::Keys },
    { "Guide", &Msg::MenuGuide, Qt::Key_F1, false, &DesktopMenus::Guide },
    { "About", &Msg::MenuAbout, Qt::Key_unknown, false, &DesktopMenus::About },
};

template <std::size_t N>
QMenu* AddMenu(QMenuBar* bar, const char* name, const Message& caption, const ItemSpec (&items)[N],
    DesktopMenus& menus)
{
    QMenu* menu = bar->addMenu(Said(caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    for (const ItemSpec& item : items) {
        QAction* action = menu->addAction(Said(*item.Caption));
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setCheckable(item.Checkable);
        if (item.Key != Qt::Key_unknown)
            action->setShortcut(QKeySequence(item.Key));
        menus.*item.Field = action;
    }
    return menu;
}

} // namespace

DesktopMenus BuildDesktopMenus(QMainWindow& form)
{
    DesktopMenus menus;
    QMenuBar* bar = form.menuBar();
    menus.View = AddMenu(bar, "View", Msg::MenuView, ViewItems, menus);
    menus.Help = AddMenu(bar, "Help", Msg::MenuHelp, HelpItems, menus);
    // The guide is asked for from the Problems window and the guide itself as well.
    menus.Guide->setShortcutContext(Qt::ApplicationShortcut);
    return menus;
}
