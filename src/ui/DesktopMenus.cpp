// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/DesktopMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

// Walks MenuTable once, in its order: a row with no Menu opens a menu at the end of the bar, and
// every other row goes into the menu its Menu names. That menu must have been opened by an earlier
// desktop row, for opened.at throws std::out_of_range otherwise. Items gets each built row's
// action under its enum; skipped rows keep nullptr.
DesktopMenus BuildDesktopMenus(QMainWindow& form)
{
    DesktopMenus menus;
    QMenuBar* bar = form.menuBar();
    // The menus opened so far, by the bar item of their row, so that later rows find their parent.
    std::map<MenuItem, QMenu*> opened;
    QActionGroup* choice = nullptr; // the radio items under the latest heading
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
            if (row.Heading) {
                // A caption over the choice: a section that names it and does nothing.
                action = menu->addSection(QString(caption).remove(QLatin1Char('&')));
                action->setObjectName(name);
                // Each heading starts a new exclusive group. Radio rows join the latest one, even
                // when it was opened in an earlier menu, and a radio row before any heading joins
                // no group.
                choice = new QActionGroup(menu);
                choice->setExclusive(true);
                menus.Items[static_cast<std::size_t>(row.Id)] = action;
                continue;
            }
            // A separator is never the first entry of a menu.
            if (row.Separated && !menu->isEmpty())
                menu->addSeparator();
            action = menu->addAction(caption);
            if (row.Radio && choice)
                choice->addAction(action);
            if (row.Tip) {
                const QString tip = QString::fromStdString(Say(*row.Tip));
                action->setToolTip(tip);
                action->setStatusTip(tip);
                menu->setToolTipsVisible(true);
            }
            action->setObjectName(name);
            action->setCheckable(row.Checkable);
            // Checked only for the first radio item of its group, because the group holds just
            // that item right after it joined.
            if (row.Radio && choice)
                action->setChecked(choice->actions().size() == 1);
            if (!row.Shortcut.empty()) {
                action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut.data(),
                                                     static_cast<qsizetype>(row.Shortcut.size())),
                    QKeySequence::PortableText));
            }
        }
        menus.Items[static_cast<std::size_t>(row.Id)] = action;
    }
    // These throw when the table built no View, Lab or Help menu for the desktop; the four actions
    // below are nullptr when their rows were skipped.
    menus.View = opened.at(MenuItem::View);
    menus.Lab = opened.at(MenuItem::Lab);
    menus.Help = opened.at(MenuItem::Help);
    menus.FullScreen = menus.Item(MenuItem::FullScreen);
    menus.Keys = menus.Item(MenuItem::Keys);
    menus.Guide = menus.Item(MenuItem::Guide);
    menus.About = menus.Item(MenuItem::About);
    // The guide is asked for from the Problems window and the guide itself as well.
    menus.Guide->setShortcutContext(Qt::ApplicationShortcut);
    return menus;
}
