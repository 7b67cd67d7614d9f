// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/EnabledStates.h"
#include "scene/Catalogue.h"
#include "scene/SceneState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// What both front ends build beyond the layout's controls, as data: the menu bar's menus and
// their items, each with its Alt letter ('&' in its caption), its shortcut and whether it is
// switched on and off; the keys list of Help > Keys; the lines of the About box. The desktop
// window and the page build their View, Lab and Help menus, the Keys window and the About box from
// it; the layout's own menus keep their rows in ControlTable and have a row here for their
// place on the menu bar and their Alt letter.

enum class FrontEnd : std::uint8_t { Desktop, Page };

// The front ends that build a row.
enum class BuiltOn : std::uint8_t { Both, Desktop, Page };

constexpr bool Builds(BuiltOn where, FrontEnd end)
{
    return where == BuiltOn::Both || (where == BuiltOn::Desktop) == (end == FrontEnd::Desktop);
}

enum class MenuItem : std::uint8_t {
    Problem, // the layout's, a menu bar item that acts
    Solution, // the layout's, a menu
    VelocityDiagram, // the layout's, a menu bar item that acts
    View,
    FullScreen,
    ZoomIn,
    ZoomOut,
    FitToScreen,
    KeepTrails,
    ClearTrails,
    Grid,
    Shots,
    SavePicture,
    CopyPicture,
    Help,
    Keys,
    Guide,
    About,
    Lab,
    Gravity, // the caption over the worlds' choice
    Earth,
    Moon,
    Mars,
    Jupiter,
    AirResistance,
    Vectors,
    Graphs, // opens the Graphs window
};

struct MenuSpec {
    MenuItem Id;
    const char* Name; // the objectName on the desktop, the element's id on the page
    // '&' marks the letter: with Alt for an item of the menu bar, alone in an open menu. Empty
    // for the layout's menus, whose captions are their control table rows'.
    Message Caption;
    std::optional<MenuItem> Menu; // the menu that holds it; none for an item of the menu bar
    // The key that chooses it from anywhere in the window, as "Ctrl+Shift+C", "F11" write it
    // (the desktop's portable key text); empty for none.
    std::string_view Shortcut = {};
    bool Checkable = false; // switched on and off; off at first
    bool Separated = false; // a separator stands before it (not at the top of a menu)
    BuiltOn Where = BuiltOn::Both;
    std::optional<Control> Layout = {}; // a menu of the layout: its row in ControlTable
    // One choice of several: the Radio rows under the same Heading row are checked one at a
    // time (Checkable too), the first of them at first.
    bool Radio = false;
    // A caption over the choice that follows, not an item: it names the group and does nothing.
    bool Heading = false;
    // A longer explanation: the item's tooltip and status tip; none when empty.
    std::optional<Message> Tip = {};
};

// The Lab menu item that chooses a world.
MenuItem ItemOf(World world);

// Every menu and item, the menu bar's in their order, each menu's items after it in theirs.
std::span<const MenuSpec> MenuTable();
const MenuSpec& SpecOf(MenuItem item);
// A row's caption in the language in force, '&' and all.
std::string CaptionOf(const MenuSpec& row);
// The letter that '&' marks in a caption, lower case (ASCII letters; other letters as they
// stand); none when it marks none.
std::optional<std::string> AltLetterOf(std::string_view caption);

// A key that a row of the keys list names, which the table's menus must have: the Alt letter
// of a menu bar item or the shortcut of an item.
struct NamedKey {
    enum class Kind : std::uint8_t { AltLetter, Shortcut };
    Kind How;
    MenuItem Item;
};

// One row of the keys list: a key, what it does, and the menus' keys it names (none for the
// keys that the form and the canvas take themselves: Tab, P, the arrow keys).
struct KeyRow {
    Message Key;
    Message Does;
    BuiltOn Where = BuiltOn::Both;
    std::array<std::optional<NamedKey>, 3> Names = {};
};

// Every row of the keys list, in the order Help > Keys shows them.
std::span<const KeyRow> KeysList();
