#pragma once

#include "draw/Canvas.h"

#include <array>
#include <cstdint>

// The settings of the canvas that a drawing call reads.
struct CanvasSettings {
    int PenWidth = 1;
    Dash DashStyle = Dash::Solid;
    Fill FillMode = Fill::Solid;
    Rgb FillColor;
    friend bool operator==(const CanvasSettings&, const CanvasSettings&) = default;
};

// One drawing call as the canvas received it: what to draw, its arguments in user coordinates
// (unused ones 0), its colour and the settings in force. Two calls are equal when all of that
// is: drawn on the same picture they leave the same pixels.
struct DrawCall {
    enum class Op : std::uint8_t { Line, Box, FillBox, Ellipse, Arc, Point };
    Op What = Op::Line;
    std::array<float, 5> Args {}; // x1 y1 x2 y2; x y r aspect; x y r start end; x y
    Rgb Colour;
    CanvasSettings Settings;
    friend bool operator==(const DrawCall&, const DrawCall&) = default;
};
