// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Graphs.h"

#include "scene/Catalogue.h"
#include "scene/Flight.h"
#include "scene/Number.h"
#include "scene/SceneState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Every path returns a field: Vy is reached both by its own case and by any value outside the four
// cases, so the switch needs no default.
double StepValues::Of(Quantity q) const
{
    switch (q) {
    case Quantity::X:
        return X;
    case Quantity::Y:
        return Y;
    case Quantity::Vx:
        return Vx;
    case Quantity::Vy:
        break;
    }
    return Vy;
}

// step must be below trail.Steps.size(), since it is indexed unchecked. t is the step's index
// times the trail's time step in seconds, and positions are scaled by metres per unit.
StepValues ValuesAt(const FlightTrail& trail, std::size_t step)
{
    const TrailStep& at = trail.Steps[step];
    const double mpu = trail.MetresPerUnit;
    // Velocities are kept in scene units per time unit of the state, whose square root of
    // metres per unit turns them into m/s (as the read-outs do).
    const double root = std::sqrt(mpu);
    return { static_cast<double>(step) * trail.TimeStep * SecondsPerTimeUnit,
        static_cast<double>(at.X) * mpu, static_cast<double>(at.Y) * mpu, at.Vx * root,
        at.Vy * root };
}

// Kept trails come first, in their stored order. The current flight is pushed last so it lands on
// top. An ended flight shows its own shot number, and one still in the air shows the next number:
// with 3 shots recorded it is shown as 4.
std::vector<GraphCurve> GraphCurves(const Instrument& in)
{
    std::vector<GraphCurve> curves;
    if (in.KeepTrails) {
        for (const FlightTrail& trail : in.Kept) {
            if (!trail.Steps.empty())
                curves.push_back({ &trail, trail.Shot, false });
        }
    }
    if (in.CurrentOnCanvas && !in.Current.Steps.empty()) {
        const int number
            = in.Current.Ended ? in.Current.Shot : static_cast<int>(in.Shots.size()) + 1;
        curves.push_back({ &in.Current, number, true });
    }
    return curves;
}

// The current flight wins whenever it has steps. A kept trail is offered only while trails are
// kept.
const FlightTrail* LatestFlight(const Instrument& in)
{
    if (!in.Current.Steps.empty())
        return &in.Current;
    if (in.KeepTrails && !in.Kept.empty() && !in.Kept.back().Steps.empty())
        return &in.Kept.back();
    return nullptr;
}

void ForeseeFlight(FlightTrail& trail, const SceneState& s)
{
    // The flight runs on a copy, so the state being aimed is left as it was.
    SceneState flight = s;
    FlightProgress progress;
    BeginFlight(flight, progress);
    const double mpu = s.MetresPerUnit;
    const double root = std::sqrt(mpu);
    // The four extents are kept in metres and m/s, in Quantity's order, because AxisOf indexes
    // them by the quantity's value. The first call sets them and later calls widen them. A value
    // that is not finite is skipped, so it never stretches a range.
    const auto note = [&](bool first) {
        const std::array<double, 4> at { flight.HeadX * mpu, flight.HeadY * mpu, flight.Vx * root,
            flight.Vy * root };
        for (std::size_t i = 0; i < at.size(); ++i) {
            if (!std::isfinite(at[i]))
                continue;
            trail.ForeseenLow[i] = first ? at[i] : std::min(trail.ForeseenLow[i], at[i]);
            trail.ForeseenHigh[i] = first ? at[i] : std::max(trail.ForeseenHigh[i], at[i]);
        }
    };
    note(true);
    // The step count stops at its type's end, and so does a flight that never comes down.
    constexpr int MostSteps = std::numeric_limits<std::int16_t>::max();
    int steps = 0;
    // Inside the loop only the steps that leave the arrow flying are noted. The final note after
    // the loop adds the step that hit or ended the flight.
    while (steps < MostSteps && AdvanceFlight(flight, progress) == FlightState::Flying) {
        ++steps;
        note(false);
    }
    note(false);
    // The duration uses the copy's StepCount, which RecordStep stops at the int16 maximum, as the
    // real flight's does.
    trail.ForeseenEnd
        = flight.StepCount * static_cast<double>(flight.TimeStep) * SecondsPerTimeUnit;
    trail.Foreseen = true;
}

std::optional<GraphMoment> MarkedMoment(const Instrument& in)
{
    if (!in.Reading)
        return std::nullopt;
    const FlightTrail* trail = TrailOf(in, *in.Reading);
    const TrailDot* dot = DotOf(in, *in.Reading);
    // There is no moment when the dot's step is negative or lies past the end of its trail's
    // steps.
    if (!trail || !dot || dot->Step < 0
        || static_cast<std::size_t>(dot->Step) >= trail->Steps.size())
        return std::nullopt;
    return GraphMoment { trail, static_cast<std::size_t>(dot->Step) };
}

// Worked example: lo 0, hi 37 and 5 ticks give rough 7.4 and power 1. The first factor reaching
// 7.4 is 10, so the axis is 0 to 40 in steps of 10 with 0 decimals. A step of 0.2 gives
// floor(log10 0.2) = -1, so 1 decimal.
GraphAxis NiceAxis(double lo, double hi, int mostTicks)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        lo = hi = 0;
    mostTicks = std::max(mostTicks, 1);
    // A span of nothing (a flight of one step, a vx that never changes) is drawn around its
    // value, one unit of its size either way.
    if (hi - lo < 1e-9 * std::max({ 1.0, std::abs(lo), std::abs(hi) })) {
        const double pad = std::max(1.0, std::abs(hi));
        lo -= pad;
        hi += pad;
    }
    const double rough = (hi - lo) / mostTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double factor : { 1.0, 2.0, 5.0, 10.0 }) {
        step = factor * power;
        // The slack lets a rough value that rounding pushed just over a factor, such as
        // 2.0000000001, still take that factor.
        if (step >= rough * (1 - 1e-9))
            break;
    }
    GraphAxis axis;
    axis.Step = step;
    // The 1e-9 keeps a value lying on a tick from rounding out to the next tick.
    axis.Lo = std::floor(lo / step + 1e-9) * step;
    axis.Hi = std::ceil(hi / step - 1e-9) * step;
    axis.Decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    return axis;
}

GraphAxis AxisOf(const std::vector<GraphCurve>& curves, std::optional<Quantity> q, int mostTicks)
{
    // Starting at 0 keeps zero on every axis, and t's axis starts at 0.
    double lo = 0, hi = 0;
    for (const GraphCurve& curve : curves) {
        const FlightTrail& trail = *curve.Trail;
        // A flight in the air keeps the axes of the whole flight foreseen at its launch.
        if (trail.Foreseen) {
            const std::size_t i = q ? static_cast<std::size_t>(*q) : 0;
            lo = std::min(lo, q ? trail.ForeseenLow[i] : 0.0);
            hi = std::max(hi, q ? trail.ForeseenHigh[i] : trail.ForeseenEnd);
        }
        for (std::size_t k = 0; k < trail.Steps.size(); ++k) {
            const StepValues at = ValuesAt(trail, k);
            const double value = q ? at.Of(*q) : at.T;
            if (!std::isfinite(value))
                continue;
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    // A value far out of reach is clipped by the graph, not allowed to squash the others.
    lo = std::max(lo, -ReachMetres);
    hi = std::min(hi, ReachMetres);
    return NiceAxis(lo, hi, mostTicks);
}

std::string TickText(double value, int decimals)
{
    return Decimal(FormatFixed(value, decimals));
}

std::string AxisTitle(std::optional<Quantity> q)
{
    if (!q)
        return Say(Msg::GraphT);
    switch (*q) {
    case Quantity::X:
        return Say(Msg::GraphX);
    case Quantity::Y:
        return Say(Msg::GraphY);
    case Quantity::Vx:
        return Say(Msg::GraphVx);
    case Quantity::Vy:
        break;
    }
    return Say(Msg::GraphVy);
}

std::string StepsText(const FlightTrail& trail, TableFormat format)
{
    std::string text = format == TableFormat::Csv ? "\xEF\xBB\xBF" : "";
    text += TableLine({ AxisTitle(std::nullopt), AxisTitle(Quantity::X), AxisTitle(Quantity::Y),
                          AxisTitle(Quantity::Vx), AxisTitle(Quantity::Vy) },
        format);
    // A cell stays empty for a value that is not finite or lies beyond ReachMetres. Only the
    // tab-separated text swaps in the language's decimal sign.
    const auto cell = [format](double value) {
        if (!std::isfinite(value) || std::abs(value) > ReachMetres)
            return std::string();
        const std::string fixed = FormatFixed(value, 3);
        return format == TableFormat::Csv ? fixed : Decimal(fixed);
    };
    for (std::size_t k = 0; k < trail.Steps.size(); ++k) {
        const StepValues at = ValuesAt(trail, k);
        text += TableLine({ cell(at.T), cell(at.X), cell(at.Y), cell(at.Vx), cell(at.Vy) }, format);
    }
    return text;
}
