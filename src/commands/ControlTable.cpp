// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"

#include "scene/Messages.h"

#include <algorithm>
#include <array>

namespace {

// Short aliases for the family names, so that the rows below stay readable.
constexpr const char* Bookman = BookmanFamily;
constexpr const char* Arial = ArialFamily;
constexpr const char* SansSerif = SansSerifFamily;

// A null Name makes a control take its parent's font; the buttons carry it and so take the form's
// own font, FormFont.
constexpr LayoutFontSpec Inherited {};
// FrameFont serves the frames, LabelFont (bold, 12 points) the labels and inputs of the two
// frames, and SmallFont the small labels on the canvas.
constexpr LayoutFontSpec FrameFont { Bookman, 8.25, false };
constexpr LayoutFontSpec LabelFont { Bookman, 12, true };
constexpr LayoutFontSpec SmallFont { Arial, 8.25, false };

// A caption that is not a text of the catalogue: a number, written as it stands.
constexpr Message Literal(std::string_view text)
{
    // An empty Id is what marks a literal: CaptionOf then passes the English text through Decimal
    // instead of looking it up with Say.
    return Message { {}, text };
}

using K = ControlKind;
using C = Control;
using E = EnabledStates;

// Rows run in creation and focus order, so ADJUST (Command4) comes before SHOOT (Command2). Each
// Parent names a row above it, or "" for the form. Id is set only on rows that commands address.
// Enabled is set only where an EnabledStates switch governs the control; RESET, QUIT and the
// Problems and Solutions menus have none and so are always enabled. The Red flag marks the two
// coordinate read-outs and the last four canvas labels.
constexpr std::array Table {
    ControlSpec { "Frame3", Message {}, K::Frame, { 0, 0, 11775, 8535 }, FrameFont, "" },
    ControlSpec { "Frame1", Message {}, K::Frame, { 120, 120, 1875, 3855 }, FrameFont, "Frame3" },
    ControlSpec { "Command1", Msg::CaptionReset, K::Button, { 120, 240, 1725, 495 }, Inherited,
        "Frame1", false, C::Command1 },
    ControlSpec {
        "Label5", Msg::CaptionAngle, K::Label, { 120, 930, 975, 255 }, LabelFont, "Frame1" },
    ControlSpec {
        "Text1(0)", Literal("45"), K::Input, { 960, 840, 855, 405 }, LabelFont, "Frame1" },
    ControlSpec {
        "Label6", Msg::CaptionSpeed, K::Label, { 120, 1440, 975, 255 }, LabelFont, "Frame1" },
    ControlSpec {
        "Text1(1)", Literal("20"), K::Input, { 1080, 1320, 720, 405 }, LabelFont, "Frame1" },
    ControlSpec { "Command4", Msg::CaptionAdjust, K::Button, { 120, 1920, 1725, 495 }, Inherited,
        "Frame1", false, C::Command4, &E::Command4 },
    ControlSpec { "Command2", Msg::CaptionShoot, K::Button, { 120, 2520, 1725, 495 }, Inherited,
        "Frame1", false, C::Command2, &E::Command2 },
    ControlSpec { "Command3", Msg::CaptionQuit, K::Button, { 120, 3240, 1725, 495 }, Inherited,
        "Frame1", false, C::Command3 },
    ControlSpec { "Frame2", Msg::CaptionCoordinates, K::Frame, { 90, 6120, 1965, 2295 },
        { Bookman, 9.75, true }, "Frame3" },
    ControlSpec {
        "Label1", Msg::CaptionArrowHead, K::Label, { 120, 360, 1695, 255 }, LabelFont, "Frame2" },
    ControlSpec { "Label2", Literal("11.05   11.25"), K::Label, { 120, 720, 1695, 255 }, LabelFont,
        "Frame2", true },
    ControlSpec {
        "Label3", Msg::CaptionTarget, K::Label, { 120, 1200, 1575, 375 }, LabelFont, "Frame2" },
    ControlSpec {
        "Label4", Message {}, K::Label, { 120, 1680, 1695, 255 }, LabelFont, "Frame2", true },
    ControlSpec { "Picture1", Message {}, K::Picture, { 2040, 240, 9615, 8175 },
        { SansSerif, 8.25, false }, "Frame3" },
    ControlSpec { "Label9", Message {}, K::CanvasLabel, { 120, 120, 9255, 615 },
        { Arial, 9.75, true }, "Picture1" },
    ControlSpec {
        "Label7(0)", Message {}, K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(1)", Message {}, K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(2)", Message {}, K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(3)", Message {}, K::CanvasLabel, { 0, 0, 495, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(4)", Message {}, K::CanvasLabel, { 0, 0, 495, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(5)", Message {}, K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label7(6)", Message {}, K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label7(7)", Message {}, K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label7(8)", Message {}, K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label8", Message {}, K::CanvasLabel, { 0, 0, 1335, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label10", Message {}, K::CanvasLabel, { 0, 0, 1215, 210 }, SmallFont, "Picture1" },
    ControlSpec { "Problem", Msg::MenuProblems, K::MenuItem, {}, Inherited, "", false, C::Problem },
    ControlSpec { "Solution", Msg::MenuSolutions, K::Menu, {}, Inherited, "", false, C::Solution },
    ControlSpec { "Geometry", Msg::MenuGeometry, K::MenuEntry, {}, Inherited, "Solution", false,
        C::Geometry, &E::Geometry },
    ControlSpec { "Motion", Msg::MenuMotion, K::MenuEntry, {}, Inherited, "Solution", false,
        C::Motion, &E::Motion },
    ControlSpec { "BestAngle", Msg::MenuBestAngle, K::MenuEntry, {}, Inherited, "Solution", false,
        C::BestAngle, &E::BestAngle },
    ControlSpec { "Angle", Msg::MenuAngles, K::MenuEntry, {}, Inherited, "Solution", false,
        C::Angle, &E::Angle },
    ControlSpec { "VelocityDiagram", Msg::MenuVelocityDiagram, K::MenuItem, {}, Inherited, "",
        false, C::VelocityDiagram, &E::VelocityDiagram },
};

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const ControlSpec> ControlTable()
{
    return Table;
}

// The end of the search is not checked. Each of the eleven Control values has exactly one row with
// that Id, so the search finds one for every value.
const ControlSpec& SpecOf(Control control)
{
    return *std::find_if(Table.begin(), Table.end(),
        [control](const ControlSpec& row) { return row.Id == control; });
}

// For example, Text1(0) gets "45" through Decimal, and Label2's "11.05   11.25" is written with
// the decimal sign in force. A catalogue caption such as Command1's goes through Say.
std::string CaptionOf(const ControlSpec& row)
{
    return row.Caption.Id.empty() ? Decimal(std::string(row.Caption.English)) : Say(row.Caption);
}

// A linear search by layout name that gives the first match, or nullptr for a name with no row.
const ControlSpec* SpecNamed(std::string_view name)
{
    const auto row = std::find_if(
        Table.begin(), Table.end(), [name](const ControlSpec& r) { return r.Name == name; });
    return row == Table.end() ? nullptr : &*row;
}

// Inputs and the canvas get a Name, since they have no caption of their own. Read-out labels get a
// Description instead.
AccessibleText AccessibleTextOf(std::string_view controlName)
{
    struct Row {
        std::string_view Name;
        AccessibleText Text;
    };
    // The lookup is built once, on first call, and is keyed by name rather than by row. That lets
    // it hold "DotReadout", which has no row in the control table.
    static const Row rows[] {
        { "Picture1", { &Msg::NameScene, nullptr } },
        { "Text1(0)", { &Msg::NameAngle, nullptr } },
        { "Text1(1)", { &Msg::NameSpeed, nullptr } },
        { "Label2", { nullptr, &Msg::NameHeadReadout } },
        { "Label4", { nullptr, &Msg::NameTargetReadout } },
        { "Label9", { nullptr, &Msg::NameMessage } },
        { "Label8", { nullptr, &Msg::NameDragReadout } },
        { "Label10", { nullptr, &Msg::NamePointer } },
        { "Label7(0)", { nullptr, &Msg::NameHorizontal } },
        { "Label7(1)", { nullptr, &Msg::NameVertical } },
        { "Label7(2)", { nullptr, &Msg::NameDrop } },
        { "Label7(3)", { nullptr, &Msg::NameAimLine } },
        { "Label7(4)", { nullptr, &Msg::NameDirect } },
        { "Label7(5)", { nullptr, &Msg::NameVi } },
        { "Label7(6)", { nullptr, &Msg::NameDv } },
        { "Label7(7)", { nullptr, &Msg::NameVf } },
        { "Label7(8)", { nullptr, &Msg::NameVm } },
        { "DotReadout", { nullptr, &Msg::NameDotReadout } },
    };
    // The first row with an equal name wins; a name not listed, such as a button's or a frame's,
    // gives an empty AccessibleText with both pointers null.
    for (const Row& row : rows) {
        if (row.Name == controlName)
            return row.Text;
    }
    return {};
}
