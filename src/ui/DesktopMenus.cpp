// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DesktopMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

DesktopMenus BuildDesktopMenus(QMainWindow& form)
{
    DesktopMenus menus;
    QMenuBar* bar = form.menuBar();
    std::map<MenuItem, QMenu*> opened;
    for (const MenuSpec& row : MenuTable()) {
        // The layout's menus are on the bar already, built from the control table.
        if (row.Layout || !Builds(row.Where, FrontEnd::Desktop))
            continue;
        const QString name = QString::fromLatin1(row.Name);
        const QString caption = QString::fromStdString(CaptionOf(row));
        QAction* action = nullptr;
        if (!row.Menu) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(name);
            action = menu->menuAction();
            action->setObjectName(name + QStringLiteral("Menu"));
            opened[row.Id] = menu;
        } else {
            QMenu* menu = opened.at(*row.Menu);
            if (row.Separated && !menu->isEmpty())
                menu->addSeparator();
            action = menu->addAction(caption);
            action->setObjectName(name);
            action->setCheckable(row.Checkable);
            if (!row.Shortcut.empty()) {
                action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut.data(),
                                                     static_cast<qsizetype>(row.Shortcut.size())),
                    QKeySequence::PortableText));
            }
        }
        menus.Items[static_cast<std::size_t>(row.Id)] = action;
    }
    menus.View = opened.at(MenuItem::View);
    menus.Help = opened.at(MenuItem::Help);
    menus.FullScreen = menus.Item(MenuItem::FullScreen);
    menus.Keys = menus.Item(MenuItem::Keys);
    menus.Guide = menus.Item(MenuItem::Guide);
    menus.About = menus.Item(MenuItem::About);
    // The guide is asked for from the Problems window and the guide itself as well.
    menus.Guide->setShortcutContext(Qt::ApplicationShortcut);
    return menus;
}
