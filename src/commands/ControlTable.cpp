// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* Bookman = BookmanFamily;
constexpr const char* Arial = ArialFamily;
constexpr const char* SansSerif = SansSerifFamily;

constexpr LayoutFontSpec Inherited {};
constexpr LayoutFontSpec FrameFont { Bookman, 8.25, false };
constexpr LayoutFontSpec LabelFont { Bookman, 12, true };
constexpr LayoutFontSpec SmallFont { Arial, 8.25, false };

using K = ControlKind;
using C = Control;
using E = EnabledStates;

constexpr std::array Table {
    ControlSpec { "Frame3", "", K::Frame, { 0, 0, 11775, 8535 }, FrameFont, "" },
    ControlSpec { "Frame1", "", K::Frame, { 120, 120, 1875, 3855 }, FrameFont, "Frame3" },
    ControlSpec { "Command1", "RESET", K::Button, { 120, 240, 1725, 495 }, Inherited, "Frame1",
        false, C::Command1 },
    ControlSpec { "Label5", "Angle ", K::Label, { 120, 930, 975, 255 }, LabelFont, "Frame1" },
    ControlSpec { "Text1(0)", "45", K::Input, { 960, 840, 855, 405 }, LabelFont, "Frame1" },
    ControlSpec { "Label6", "V [m/s]", K::Label, { 120, 1440, 975, 255 }, LabelFont, "Frame1" },
    ControlSpec { "Text1(1)", "20", K::Input, { 1080, 1320, 720, 405 }, LabelFont, "Frame1" },
    ControlSpec { "Command4", "ADJUST", K::Button, { 120, 1920, 1725, 495 }, Inherited, "Frame1",
        false, C::Command4, &E::Command4 },
    ControlSpec { "Command2", "SHOOT", K::Button, { 120, 2520, 1725, 495 }, Inherited, "Frame1",
        false, C::Command2, &E::Command2 },
    ControlSpec { "Command3", "QUIT", K::Button, { 120, 3240, 1725, 495 }, Inherited, "Frame1",
        false, C::Command3 },
    ControlSpec { "Frame2", "Coordinates [m]", K::Frame, { 90, 6120, 1965, 2295 },
        { Bookman, 9.75, true }, "Frame3" },
    ControlSpec { "Label1", "Arrow-Head", K::Label, { 120, 360, 1695, 255 }, LabelFont, "Frame2" },
    ControlSpec {
        "Label2", "11.05   11.25", K::Label, { 120, 720, 1695, 255 }, LabelFont, "Frame2", true },
    ControlSpec { "Label3", "Target", K::Label, { 120, 1200, 1575, 375 }, LabelFont, "Frame2" },
    ControlSpec { "Label4", "", K::Label, { 120, 1680, 1695, 255 }, LabelFont, "Frame2", true },
    ControlSpec { "Picture1", "", K::Picture, { 2040, 240, 9615, 8175 }, { SansSerif, 8.25, false },
        "Frame3" },
    ControlSpec {
        "Label9", "", K::CanvasLabel, { 120, 120, 9255, 615 }, { Arial, 9.75, true }, "Picture1" },
    ControlSpec { "Label7(0)", "", K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec { "Label7(1)", "", K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec { "Label7(2)", "", K::CanvasLabel, { 0, 0, 500, 255 }, SmallFont, "Picture1" },
    ControlSpec { "Label7(3)", "", K::CanvasLabel, { 0, 0, 495, 255 }, SmallFont, "Picture1" },
    ControlSpec { "Label7(4)", "", K::CanvasLabel, { 0, 0, 495, 255 }, SmallFont, "Picture1" },
    ControlSpec {
        "Label7(5)", "", K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label7(6)", "", K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec {
        "Label7(7)", "", K::CanvasLabel, { 0, 0, 1095, 255 }, SmallFont, "Picture1", true },
    ControlSpec { "Label8", "", K::CanvasLabel, { 0, 0, 1335, 255 }, SmallFont, "Picture1" },
    ControlSpec { "Label10", "", K::CanvasLabel, { 0, 0, 1215, 210 }, SmallFont, "Picture1" },
    ControlSpec { "Problem", "&Problems   ", K::MenuItem, {}, Inherited, "", false, C::Problem },
    ControlSpec { "Solution", "&Solutions   ", K::Menu, {}, Inherited, "", false, C::Solution },
    ControlSpec { "Geometry", "Geometry", K::MenuEntry, {}, Inherited, "Solution", false,
        C::Geometry, &E::Geometry },
    ControlSpec { "Motion", "Initial Velocity (Problem 1)", K::MenuEntry, {}, Inherited, "Solution",
        false, C::Motion, &E::Motion },
    ControlSpec { "BestAngle", "Best Angle (Problem 2)", K::MenuEntry, {}, Inherited, "Solution",
        false, C::BestAngle, &E::BestAngle },
    ControlSpec { "Angle", "Possible Angles (Problem 3)", K::MenuEntry, {}, Inherited, "Solution",
        false, C::Angle, &E::Angle },
    ControlSpec { "VelocityDiagram", "&Velocity Diagram   ", K::MenuItem, {}, Inherited, "", false,
        C::VelocityDiagram, &E::VelocityDiagram },
};

} // namespace

std::span<const ControlSpec> ControlTable()
{
    return Table;
}

const ControlSpec& SpecOf(Control control)
{
    return *std::find_if(Table.begin(), Table.end(),
        [control](const ControlSpec& row) { return row.Id == control; });
}

const ControlSpec* SpecNamed(std::string_view name)
{
    const auto row = std::find_if(
        Table.begin(), Table.end(), [name](const ControlSpec& r) { return r.Name == name; });
    return row == Table.end() ? nullptr : &*row;
}
