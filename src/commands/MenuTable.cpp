// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/MenuTable.h"

#include "commands/ControlTable.h"
#include "scene/InstrumentText.h"
#include "scene/Messages.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using M = MenuItem;
using B = BuiltOn;
namespace T = InstrumentTexts;

// Rows in the order MenuTable promises: each menu bar item, then its menu's items. Fields go by
// position as MenuSpec declares them. The layout's three rows carry no caption and point at their
// ControlTable row; Gravity is the Heading over the four Radio worlds, of which Earth, listed
// first, is checked at first.
constexpr std::array Table {
    MenuSpec { M::Problem, "Problem", {}, {}, {}, false, false, B::Both, Control::Problem },
    MenuSpec { M::Solution, "Solution", {}, {}, {}, false, false, B::Both, Control::Solution },
    MenuSpec { M::VelocityDiagram, "VelocityDiagram", {}, {}, {}, false, false, B::Both,
        Control::VelocityDiagram },
    MenuSpec { M::View, "View", Msg::MenuView, {} },
    // A page cannot leave the browser's window; the browser's own F11 does.
    MenuSpec {
        M::FullScreen, "FullScreen", Msg::MenuFullScreen, M::View, "F11", true, false, B::Desktop },
    // "Ctrl++" is Ctrl with the plus key, however the keyboard reaches it.
    MenuSpec { M::ZoomIn, "ZoomIn", Msg::MenuZoomIn, M::View, "Ctrl++" },
    MenuSpec { M::ZoomOut, "ZoomOut", Msg::MenuZoomOut, M::View, "Ctrl+-" },
    MenuSpec { M::FitToScreen, "FitToScreen", Msg::MenuFitToScreen, M::View, "Ctrl+0" },
    MenuSpec { M::KeepTrails, "KeepTrails", T::KeepTrails, M::View, {}, true, true },
    MenuSpec { M::ClearTrails, "ClearTrails", T::ClearTrails, M::View },
    MenuSpec { M::Grid, "Grid", T::Grid, M::View, {}, true },
    MenuSpec { M::Shots, "Shots", T::Shots, M::View, {}, false, true },
    MenuSpec { M::SavePicture, "SavePicture", T::SavePicture, M::View, "Ctrl+S", false, true },
    MenuSpec { M::CopyPicture, "CopyPicture", T::CopyPicture, M::View, "Ctrl+Shift+C" },
    // The Lab: what the flight is subject to. Off (Earth, no air) as the lesson is laid out.
    MenuSpec { M::Lab, "Lab", Msg::MenuLab, {} },
    MenuSpec { M::Gravity, "Gravity", Msg::LabGravityHeading, M::Lab, {}, false, false, B::Both, {},
        false, true },
    MenuSpec { M::Earth, "Earth", Msg::LabEarth, M::Lab, {}, true, false, B::Both, {}, true },
    MenuSpec { M::Moon, "Moon", Msg::LabMoon, M::Lab, {}, true, false, B::Both, {}, true },
    MenuSpec { M::Mars, "Mars", Msg::LabMars, M::Lab, {}, true, false, B::Both, {}, true },
    MenuSpec { M::Jupiter, "Jupiter", Msg::LabJupiter, M::Lab, {}, true, false, B::Both, {}, true },
    MenuSpec { M::AirResistance, "AirResistance", Msg::LabAirResistance, M::Lab, {}, true, true,
        B::Both, {}, false, false, Msg::LabAirTip },
    MenuSpec { M::Vectors, "Vectors", Msg::LabVectors, M::Lab, {}, true, true },
    MenuSpec { M::Graphs, "Graphs", Msg::LabGraphs, M::Lab },
    MenuSpec { M::Help, "Help", Msg::MenuHelp, {} },
    MenuSpec { M::Keys, "Keys", Msg::MenuKeys, M::Help },
    MenuSpec { M::Guide, "Guide", Msg::MenuGuide, M::Help, "F1" },
    MenuSpec { M::About, "About", Msg::MenuAbout, M::Help },
};

// Names the Alt letter of a menu bar item for a KeyRow.
constexpr NamedKey Alt(MenuItem item)
{
    return { NamedKey::Kind::AltLetter, item };
}

// Names the shortcut of an item, as its MenuSpec Shortcut gives it.
constexpr NamedKey Shortcut(MenuItem item)
{
    return { NamedKey::Kind::Shortcut, item };
}

// The Help > Keys rows in shown order. A row names up to three of the menus' keys; rows naming
// none are keys the form and canvas take themselves. The F11 row is built on the desktop only, as
// the FullScreen item is.
constexpr std::array Keys {
    KeyRow { Msg::KeyTab, Msg::KeyTabDoes },
    KeyRow { Msg::KeySpace, Msg::KeySpaceDoes },
    KeyRow { Msg::KeyAlt, Msg::KeyAltDoes },
    KeyRow { Msg::KeyMenus, Msg::KeyMenusDoes, B::Both,
        { Alt(M::Problem), Alt(M::Solution), Alt(M::VelocityDiagram) } },
    KeyRow { Msg::KeyViewHelp, Msg::KeyViewHelpDoes, B::Both, { Alt(M::View), Alt(M::Help) } },
    KeyRow { Msg::KeyLab, Msg::KeyLabDoes, B::Both, { Alt(M::Lab) } },
    KeyRow { Msg::KeyArrows, Msg::KeyArrowsDoes },
    KeyRow { Msg::KeyP, Msg::KeyPDoes },
    KeyRow { Msg::KeyPeriod, Msg::KeyPeriodDoes },
    KeyRow { Msg::KeyS, Msg::KeySDoes },
    KeyRow { Msg::KeyCursor, Msg::KeyCursorDoes },
    KeyRow { Msg::KeySave, Msg::KeySaveDoes, B::Both,
        { Shortcut(M::SavePicture), Shortcut(M::CopyPicture) } },
    KeyRow { Msg::KeyCopyShots, Msg::KeyCopyShotsDoes },
    KeyRow { Msg::KeyCopySteps, Msg::KeyCopyStepsDoes },
    KeyRow { Msg::KeyF11, Msg::KeyF11Does, B::Desktop, { Shortcut(M::FullScreen) } },
    KeyRow { Msg::KeyZoom, Msg::KeyZoomDoes, B::Both,
        { Shortcut(M::ZoomIn), Shortcut(M::ZoomOut), Shortcut(M::FitToScreen) } },
    KeyRow { Msg::KeyF1, Msg::KeyF1Does, B::Both, { Shortcut(M::Guide) } },
    KeyRow { Msg::KeyEscape, Msg::KeyEscapeDoes },
};

} // namespace

// A constexpr array at namespace scope, so the span stays valid for the whole run.
std::span<const MenuSpec> MenuTable()
{
    return Table;
}

const MenuSpec& SpecOf(MenuItem item)
{
    // Every MenuItem has a row in Table, so the linear search always finds one.
    return *std::find_if(
        Table.begin(), Table.end(), [item](const MenuSpec& row) { return row.Id == item; });
}

std::string CaptionOf(const MenuSpec& row)
{
    // A layout row has no caption of its own and takes its control's; any other row says its own
    // message in the language in force.
    return row.Layout ? CaptionOf(SpecOf(*row.Layout)) : Say(row.Caption);
}

std::optional<std::string> AltLetterOf(std::string_view caption)
{
    // Only the first '&' counts: with "&View" the letter is "v".
    const std::size_t amp = caption.find('&');
    // An '&' at the end, or followed by a space, marks nothing.
    if (amp == std::string_view::npos || amp + 1 >= caption.size() || caption[amp + 1] == ' ')
        return std::nullopt;
    const auto first = static_cast<unsigned char>(caption[amp + 1]);
    // Below 0x80 the byte is a whole ASCII character; it is lowered, and anything but a letter or
    // digit, such as a second '&', marks nothing.
    if (first < 0x80) {
        const auto lower = static_cast<char>(std::tolower(first));
        return std::isalnum(first) ? std::optional(std::string(1, lower)) : std::nullopt;
    }
    // A letter beyond ASCII: its whole UTF-8 sequence.
    std::size_t end = amp + 2;
    // UTF-8 continuation bytes have 10 in their top two bits; the loop takes them all after the
    // lead byte, so a two-byte letter comes back as both bytes, unlowered.
    while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
        ++end;
    return std::string(caption.substr(amp + 1, end - amp - 1));
}

MenuItem ItemOf(World world)
{
    // The worlds with a Lab item, in the Lab menu's order.
    constexpr std::pair<World, MenuItem> items[] { { World::Earth, M::Earth },
        { World::Moon, M::Moon }, { World::Mars, M::Mars }, { World::Jupiter, M::Jupiter } };
    for (const auto& [each, item] : items) {
        if (each == world)
            return item;
    }
    // A world without an item gives Earth, the Radio row checked at first.
    return M::Earth;
}

// Like MenuTable, a view that stays valid for the whole run.
std::span<const KeyRow> KeysList()
{
    return Keys;
}
