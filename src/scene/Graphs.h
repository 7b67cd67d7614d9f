// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"
#include "scene/InstrumentText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the Graphs window shows: x, y, vx and vy against the time t, step by step, for the
// trails on the canvas (the kept ones and the latest flight's), in metres, seconds and m/s.

enum class Quantity : std::uint8_t { X, Y, Vx, Vy };
inline constexpr std::array<Quantity, 4> Quantities { Quantity::X, Quantity::Y, Quantity::Vx,
    Quantity::Vy };

// A flight after one of its steps.
struct StepValues {
    double T = 0, X = 0, Y = 0, Vx = 0, Vy = 0;
    double Of(Quantity q) const;
};
StepValues ValuesAt(const FlightTrail& trail, std::size_t step);

// One curve of each graph: a trail, and the number it is shown by (its shot's; for a flight in
// the air, the number its shot will have).
struct GraphCurve {
    const FlightTrail* Trail = nullptr;
    int Number = 0;
    bool Latest = false; // the flight drawn in black; the kept ones are grey
};
// The curves in the order they are drawn, the latest flight's last, on top. Only trails with
// steps to draw.
std::vector<GraphCurve> GraphCurves(const Instrument& in);
// The latest flight, whose steps Ctrl+C copies: the one on the canvas, or the newest kept
// once it has been set aside; none when there is none.
const FlightTrail* LatestFlight(const Instrument& in);

// Flies the shot of s (aimed, not yet launched) to its end on a copy, as the flight itself will
// fly it, and notes on trail how long it lasts and how far each quantity goes.
void ForeseeFlight(FlightTrail& trail, const SceneState& s);

// The moment the graphs mark: the dot read out on the canvas, on its trail's curve.
struct GraphMoment {
    const FlightTrail* Trail = nullptr;
    std::size_t Step = 0;
};
std::optional<GraphMoment> MarkedMoment(const Instrument& in);

// An axis from Lo to Hi with a tick every Step (1, 2 or 5 times a power of ten), Lo and Hi
// whole ticks that take in the values asked for; Decimals enough to write each tick.
struct GraphAxis {
    double Lo = 0, Hi = 1, Step = 1;
    int Decimals = 0;
    friend bool operator==(const GraphAxis&, const GraphAxis&) = default;
};
// lo and hi are the values' least and greatest; at most mostTicks steps between Lo and Hi.
// Values that are no numbers, or a span of nothing, still give a usable axis.
GraphAxis NiceAxis(double lo, double hi, int mostTicks);
// The least and greatest of one quantity over the curves (0 included, so the axis always shows
// where it changes sign); t from 0.
GraphAxis AxisOf(const std::vector<GraphCurve>& curves, std::optional<Quantity> q, int mostTicks);
// A tick's label, with the language's decimal sign.
std::string TickText(double value, int decimals);

// The headings of the steps' columns and the graphs' axes: "t (s)", "x (m)", "y (m)",
// "vx (m/s)", "vy (m/s)".
std::string AxisTitle(std::optional<Quantity> q);
// Every step of a flight as text: a header row, then a line per step with t, x, y, vx and vy
// (three decimals). Tab-separated with the language's decimal sign for the clipboard, or CSV
// with periods, as the shot table's texts are.
std::string StepsText(const FlightTrail& trail, TableFormat format);
