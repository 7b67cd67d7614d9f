// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/EnabledStates.h"
#include "scene/Catalogue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The controls of the main window as data: what each is, where it stands and how it reads. The
// window builds its widgets from this table, the enabled states and the tests read it; it is
// the one place that says that Command2 is SHOOT.

enum class ControlKind : std::uint8_t {
    Frame, // a group box holding other controls
    Button,
    Input, // a one-line text field
    Label,
    Picture, // the canvas
    CanvasLabel, // a label on the canvas: hidden until shown, the mouse goes through it
    MenuItem, // an item of the menu bar
    Menu, // an item of the menu bar that opens a menu
    MenuEntry, // an item of the menu that the preceding Menu opens
};

// A rectangle of the layout in twips (15 to a logical pixel), relative to its parent.
struct TwipRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// A font of the layout; no name means the control takes its parent's font (or, for the menus,
// the system's).
struct LayoutFontSpec {
    const char* Name = nullptr;
    double Points = 0;
    bool Bold = false;
};

struct ControlSpec {
    const char* Name; // the layout name, the object's name in the window
    // The caption (or, for an input, its text) at start-up, in English; '&' marks a key.
    // CaptionOf gives it in the language in force.
    Message Caption;
    ControlKind Kind;
    TwipRect Place;
    LayoutFontSpec Font;
    const char* Parent; // the layout name of the control that holds it; "" for the form
    bool Red = false; // the caption is painted red
    std::optional<Control> Id {}; // the buttons and menu items that commands address
    // The switch of EnabledStates that enables it; none for a control that is always enabled.
    bool EnabledStates::*Enabled = nullptr;
};

// The red of a caption painted red: dark enough to read on the window's grey (about 5:1, where
// a pure red gives 3.5:1). The page's style sheet paints its red captions the same.
struct ReadoutColour {
    int Red, Green, Blue;
};
inline constexpr ReadoutColour ReadoutRed { 208, 0, 0 };

// The font families that the layout names; the window finds an installed stand-in for each.
inline constexpr const char* BookmanFamily = "Bookman Old Style";
inline constexpr const char* ArialFamily = "Arial";
inline constexpr const char* SansSerifFamily = "MS Sans Serif";

// The form's own font, which the buttons take.
inline constexpr LayoutFontSpec FormFont { BookmanFamily, 14.25, true };

// Every control, in the order the window creates them (which is also the order of the focus).
std::span<const ControlSpec> ControlTable();
// The row of a button or menu item.
const ControlSpec& SpecOf(Control control);
// A row's caption in the language in force (a number with its decimal sign).
std::string CaptionOf(const ControlSpec& row);
// The row of a control by its layout name; nullptr if there is none.
const ControlSpec* SpecNamed(std::string_view name);

// What a screen reader says of a control beyond its caption: a name for a control that has no
// caption of its own (the fields, the canvas), or a description of what a label reads out.
// Nothing for the controls whose caption says it all.
struct AccessibleText {
    const Message* Name = nullptr;
    const Message* Description = nullptr;
};
AccessibleText AccessibleTextOf(std::string_view controlName);
