// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A colour as red, green and blue, each 0..255.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Dash { Solid, Dashed };
enum class Fill { Solid, Transparent };

// Where the anchor of a line of text lies along it: at its left end, its middle or its right
// end. Up and down, the anchor lies on the text's baseline.
enum class TextAlign : std::uint8_t { Left, Centre, Right };

// The settings of the canvas that a drawing call reads.
struct CanvasSettings {
    int PenWidth = 1;
    Dash DashStyle = Dash::Solid;
    Fill FillMode = Fill::Solid;
    Rgb FillColor;
    friend bool operator==(const CanvasSettings&, const CanvasSettings&) = default;
};

// A text of the canvas with its font's family, kept once for the whole run: a call holds only
// its number, so that the many calls that write nothing stay small and cheap to copy, and two
// calls with the same words compare equal by that number alone.
class CanvasText {
public:
    CanvasText() = default; // no text
    CanvasText(std::string_view utf8, std::string_view family);
    const std::string& Text() const; // UTF-8; empty for none
    const std::string& Family() const; // as the layout names it ("Arial")
    std::uint32_t Id() const { return id_; }
    friend bool operator==(const CanvasText&, const CanvasText&) = default;

private:
    std::uint32_t id_ = 0;
};

// One call of the canvas as the canvas received it: what to do, its arguments in the order of
// the canvas's method (unused ones 0), its colour (black where it has none) and the settings in
// force, and for a text its words, font and alignment (none for the other calls). Two calls
// are equal when all of that is: made on the same picture they leave the same pixels.
struct DrawCall {
    enum class Op : std::uint8_t {
        Scale, // SetUserScale: left top right bottom
        Clear, // ClearCanvas
        Line, // DrawLine: x1 y1 x2 y2
        Box, // DrawBox: x1 y1 x2 y2
        FillBox, // FillBox: x1 y1 x2 y2
        Ellipse, // DrawEllipse: x y r aspect
        Arc, // DrawArc: x y r start end
        Point, // SetPoint: x y
        Text, // DrawText: x y size, with Text, Family and Align
    };
    Op What = Op::Line;
    std::array<float, 5> Args {};
    Rgb Colour;
    CanvasSettings Settings;
    CanvasText Words {}; // for a text: its words and font
    TextAlign Align = TextAlign::Left;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};
