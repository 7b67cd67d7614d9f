// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The table that the window builds its controls from: every name once, every parent made
// before its children, every button and menu item addressable, and the places inside the
// form as the layout designs it.

TEST(ControlTable, namesAreUniqueAndParentsComeFirst)
{
    std::set<std::string> made;
    for (const ControlSpec& row : ControlTable()) {
        SCOPED_TRACE(row.Name);
        if (*row.Parent) {
            EXPECT_TRUE(made.contains(row.Parent)) << "its parent " << row.Parent;
        }
        EXPECT_TRUE(made.insert(row.Name).second) << "a second row of this name";
        EXPECT_EQ(SpecNamed(row.Name), &row);
    }
    EXPECT_EQ(SpecNamed("Command5"), nullptr);
}

TEST(ControlTable, everyButtonAndMenuItemHasOneRow)
{
    for (Control c : AllControls) {
        int rows = 0;
        for (const ControlSpec& row : ControlTable())
            rows += row.Id == c;
        EXPECT_EQ(rows, 1) << SpecOf(c).Name;
        const ControlKind kind = SpecOf(c).Kind;
        EXPECT_TRUE(kind == ControlKind::Button || kind == ControlKind::MenuItem
            || kind == ControlKind::Menu || kind == ControlKind::MenuEntry)
            << SpecOf(c).Name;
    }
}

TEST(ControlTable, menuEntriesFollowTheirMenu)
{
    const ControlSpec* menu = nullptr;
    for (const ControlSpec& row : ControlTable()) {
        if (row.Kind == ControlKind::Menu)
            menu = &row;
        if (row.Kind == ControlKind::MenuEntry) {
            ASSERT_NE(menu, nullptr) << row.Name;
            EXPECT_STREQ(row.Parent, menu->Name) << row.Name;
        }
    }
}

TEST(ControlTable, controlsLieInsideTheirParents)
{
    for (const ControlSpec& row : ControlTable()) {
        const ControlSpec* parent = SpecNamed(row.Parent);
        if (!parent || parent->Kind != ControlKind::Frame)
            continue; // the form, the menus, and the canvas's labels that move with what they name
        SCOPED_TRACE(row.Name);
        EXPECT_GE(row.Place.Left, 0);
        EXPECT_GE(row.Place.Top, 0);
        EXPECT_LE(row.Place.Left + row.Place.Width, parent->Place.Width);
        EXPECT_LE(row.Place.Top + row.Place.Height, parent->Place.Height);
    }
}

// A screen reader can tell every control without a caption of its own what it is, and every
// label on the canvas what it reads out, on either front end.
TEST(ControlTable, everyUncaptionedControlIsNamedForAScreenReader)
{
    for (const ControlSpec& row : ControlTable()) {
        SCOPED_TRACE(row.Name);
        const AccessibleText text = AccessibleTextOf(row.Name);
        if (row.Kind == ControlKind::Input || row.Kind == ControlKind::Picture) {
            EXPECT_NE(text.Name, nullptr);
        }
        if (row.Kind == ControlKind::CanvasLabel) {
            EXPECT_NE(text.Description, nullptr);
        }
    }
    EXPECT_EQ(AccessibleTextOf("Command1").Name, nullptr); // its caption says it
}
