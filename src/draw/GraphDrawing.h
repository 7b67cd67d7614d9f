// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/Graphs.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The Graphs window's picture: four graphs in two rows, x and y against t above, vx and vy
// against t below, each with its ticks and their values in the language's decimal sign. Every
// trail on the canvas is a curve in its colour (the latest flight black and thicker, the kept
// ones grey), with its shot's number at its end. The dot read out on the canvas is marked on
// its curve in every graph, at its moment, with its value beside it.

inline constexpr Rgb GraphGridColour { 222, 222, 222 };
inline constexpr Rgb GraphAxisColour { 80, 80, 80 };
inline constexpr Rgb GraphMomentColour { 190, 0, 190 }; // the read-out's moment

// The sheet in pixels, y down; text size in pixels.
struct GraphSheet {
    float Width = 800, Height = 600;
    float TextSize = 14;
    friend bool operator==(const GraphSheet&, const GraphSheet&) = default;
};

// The part of the sheet that graph q draws its curves in, inside its axes.
struct GraphPlot {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
};
GraphPlot PlotOf(const GraphSheet& sheet, Quantity q);

// The whole picture, on white: SetUserScale to the sheet's pixels, then the graphs. Leaves the
// canvas's settings as it found them but for the scale.
void DrawGraphs(Canvas& canvas, const Instrument& in, const GraphSheet& sheet);

// What a picture of the graphs was drawn from: the sheet, the axes, each curve and its steps,
// the moment marked.
struct GraphsDrawn {
    struct Curve {
        const FlightTrail* Trail = nullptr;
        int Number = 0;
        bool Latest = false, Ended = false;
        std::size_t Steps = 0;
        friend bool operator==(const Curve&, const Curve&) = default;
    };
    bool Whole = false; // a picture was drawn from what follows
    GraphSheet Sheet;
    GraphAxis Time;
    std::array<GraphAxis, 4> Values {}; // by Quantity
    std::vector<Curve> Curves;
    std::optional<std::pair<const FlightTrail*, std::size_t>> Moment;
};
// The graphs on a canvas that holds the picture drawn last from drawn (a new canvas: a default
// GraphsDrawn). While a flight is in the air and nothing else changed (the same sheet, axes,
// kept curves and moment) only its new steps are added: a step costs a few segments, not a
// picture. Anything else draws the whole picture, as DrawGraphs does. drawn then describes the
// picture; gives whether it was drawn whole.
bool UpdateGraphs(
    Canvas& canvas, const Instrument& in, const GraphSheet& sheet, GraphsDrawn& drawn);
