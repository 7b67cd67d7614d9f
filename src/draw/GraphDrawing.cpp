// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/GraphDrawing.h"

#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Digits of the layout's sans serif are about this much of the text size wide.
constexpr float DigitWidth = 0.58f;

// Where each graph stands in the two rows of two.
int ColumnOf(Quantity q)
{
    return q == Quantity::X || q == Quantity::Vx ? 0 : 1;
}
int RowOf(Quantity q)
{
    return q == Quantity::X || q == Quantity::Y ? 0 : 1;
}

// Pixels of the plot for a value on an axis.
float Across(const GraphPlot& plot, const GraphAxis& axis, double t)
{
    return plot.Left
        + static_cast<float>((t - axis.Lo) / (axis.Hi - axis.Lo)) * (plot.Right - plot.Left);
}
float Up(const GraphPlot& plot, const GraphAxis& axis, double value)
{
    const double clamped = std::clamp(value, axis.Lo, axis.Hi);
    return plot.Bottom
        - static_cast<float>((clamped - axis.Lo) / (axis.Hi - axis.Lo)) * (plot.Bottom - plot.Top);
}

// The ticks of an axis, Lo to Hi; whole multiples of the step, so 0 is written "0".
template <typename Each> void ForTicks(const GraphAxis& axis, Each each)
{
    const long first = std::lround(axis.Lo / axis.Step);
    const long last = std::lround(axis.Hi / axis.Step);
    for (long k = first; k <= last; ++k)
        each(static_cast<double>(k) * axis.Step);
}

// The plot's frame, its grid and the labels of both axes, and the graph's title above it.
void DrawFrame(Canvas& canvas, const GraphSheet& sheet, const GraphPlot& plot, Quantity q,
    const GraphAxis& time, const GraphAxis& values)
{
    const float ts = sheet.TextSize;
    canvas.PenWidth = 1;
    canvas.DashStyle = Dash::Solid;
    ForTicks(values, [&](double v) {
        const float y = std::round(Up(plot, values, v));
        canvas.DrawLine(plot.Left, y, plot.Right, y,
            std::abs(v) < values.Step / 2 ? GraphAxisColour : GraphGridColour);
        canvas.DrawText(plot.Left - ts * 0.4f, y + ts * 0.35f, TickText(v, values.Decimals),
            MarkFamily, ts, TextAlign::Right, GraphAxisColour);
    });
    ForTicks(time, [&](double t) {
        const float x = std::round(Across(plot, time, t));
        canvas.DrawLine(x, plot.Top, x, plot.Bottom, GraphGridColour);
        canvas.DrawText(x, plot.Bottom + ts * 1.2f, TickText(t, time.Decimals), MarkFamily, ts,
            TextAlign::Centre, GraphAxisColour);
    });
    canvas.FillMode = Fill::Transparent;
    canvas.DrawBox(plot.Left, plot.Top, plot.Right, plot.Bottom, GraphAxisColour);
    canvas.FillMode = Fill::Solid;
    canvas.DrawText(plot.Left, plot.Top - ts * 0.5f, AxisTitle(q), MarkFamily, ts * 1.1f,
        TextAlign::Left, Black);
    canvas.DrawText(plot.Right, plot.Bottom + ts * 2.4f, AxisTitle(std::nullopt), MarkFamily, ts,
        TextAlign::Right, Black);
}

// A curve through the steps of a trail from step from on, a segment at least a pixel long at a
// time; continuing, it goes on from the vertex at step from, drawn before. Its shot's number at its
// end once the flight has ended (a flight in the air grows past any place it could stand).
void DrawCurve(Canvas& canvas, const GraphPlot& plot, const GraphCurve& curve, Quantity q,
    const GraphAxis& time, const GraphAxis& values, float ts, std::size_t from, bool continuing)
{
    const FlightTrail& trail = *curve.Trail;
    const Rgb colour = curve.Latest ? Black : KeptTrailColour;
    canvas.PenWidth = curve.Latest ? 2 : 1;
    float lastX = 0, lastY = 0;
    bool started = false;
    const std::size_t steps = trail.Steps.size();
    for (std::size_t k = from; k < steps; ++k) {
        const StepValues at = ValuesAt(trail, k);
        const double value = at.Of(q);
        if (!std::isfinite(value))
            continue;
        const float x = Across(plot, time, at.T);
        const float y = Up(plot, values, value);
        if (!started) {
            started = true;
            lastX = x;
            lastY = y;
            if (!continuing)
                canvas.SetPoint(x, y, colour);
            continue;
        }
        // Steps closer than a pixel are drawn as one segment, the last step always.
        if (k + 1 < steps && std::abs(x - lastX) < 1 && std::abs(y - lastY) < 1)
            continue;
        canvas.DrawLine(lastX, lastY, x, y, colour);
        lastX = x;
        lastY = y;
    }
    canvas.PenWidth = 1;
    if (started && curve.Number > 0 && trail.Ended) {
        canvas.DrawText(lastX + ts * 0.3f, lastY - ts * 0.3f, std::to_string(curve.Number),
            MarkFamily, ts, TextAlign::Left, colour);
    }
}

// The moment read out: a line across the graph at its time, a dot on its curve and its value.
void DrawMoment(Canvas& canvas, const GraphPlot& plot, const GraphMoment& moment, Quantity q,
    const GraphAxis& time, const GraphAxis& values, float ts)
{
    const StepValues at = ValuesAt(*moment.Trail, moment.Step);
    const float x = std::round(Across(plot, time, at.T));
    canvas.PenWidth = 1;
    canvas.DashStyle = Dash::Dashed;
    canvas.DrawLine(x, plot.Top, x, plot.Bottom, GraphMomentColour);
    canvas.DashStyle = Dash::Solid;
    const float y = Up(plot, values, at.Of(q));
    canvas.FillColor = GraphMomentColour;
    canvas.DrawCircle(x, y, ts * 0.3f, GraphMomentColour);
    // Its value beside it, on the side of the graph with room.
    const bool right = x < (plot.Left + plot.Right) / 2;
    const float above = y - plot.Top > ts * 1.5f ? -ts * 0.5f : ts * 1.3f;
    canvas.DrawText(x + (right ? ts * 0.5f : -ts * 0.5f), y + above, TickText(at.Of(q), 2),
        MarkFamily, ts, right ? TextAlign::Left : TextAlign::Right, GraphMomentColour);
}

} // namespace

GraphPlot PlotOf(const GraphSheet& sheet, Quantity q)
{
    const float ts = sheet.TextSize;
    const float halfWidth = sheet.Width / 2, halfHeight = sheet.Height / 2;
    const float left = halfWidth * static_cast<float>(ColumnOf(q));
    const float top = halfHeight * static_cast<float>(RowOf(q));
    // Room for seven characters of tick labels at the left, a title above, the time's ticks
    // and its title below, and a margin at the right for the curves' numbers.
    GraphPlot plot;
    plot.Left = std::round(left + ts * (DigitWidth * 7 + 0.8f));
    plot.Right = std::round(left + halfWidth - ts * 1.6f);
    plot.Top = std::round(top + ts * 2.0f);
    plot.Bottom = std::round(top + halfHeight - ts * 3.0f);
    plot.Right = std::max(plot.Right, plot.Left + 1);
    plot.Bottom = std::max(plot.Bottom, plot.Top + 1);
    return plot;
}

bool UpdateGraphs(Canvas& canvas, const Instrument& in, const GraphSheet& sheet, GraphsDrawn& drawn)
{
    const std::vector<GraphCurve> curves = GraphCurves(in);
    const std::optional<GraphMoment> moment = MarkedMoment(in);
    const int timeTicks = std::max(2, static_cast<int>(sheet.Width / 2 / (sheet.TextSize * 5)));
    const int valueTicks
        = std::max(2, static_cast<int>(sheet.Height / 2 / (sheet.TextSize * 2.5f)));
    GraphsDrawn now;
    now.Whole = true;
    now.Sheet = sheet;
    now.Time = AxisOf(curves, std::nullopt, timeTicks);
    for (Quantity q : Quantities)
        now.Values[static_cast<std::size_t>(q)] = AxisOf(curves, q, valueTicks);
    for (const GraphCurve& curve : curves) {
        now.Curves.push_back({ curve.Trail, curve.Number, curve.Latest, curve.Trail->Ended,
            curve.Trail->Steps.size() });
    }
    if (moment)
        now.Moment = { moment->Trail, moment->Step };

    // Only the latest flight has grown, and under the same axes: its new steps are added to the
    // picture drawn last.
    const auto grown = [&] {
        if (!drawn.Whole || drawn.Sheet != now.Sheet || drawn.Time != now.Time
            || drawn.Values != now.Values || drawn.Moment != now.Moment
            || drawn.Curves.size() != now.Curves.size() || now.Curves.empty())
            return false;
        for (std::size_t i = 0; i + 1 < now.Curves.size(); ++i) {
            if (drawn.Curves[i] != now.Curves[i])
                return false;
        }
        const GraphsDrawn::Curve& before = drawn.Curves.back();
        const GraphsDrawn::Curve& after = now.Curves.back();
        return before.Trail == after.Trail && before.Number == after.Number && after.Latest
            && !after.Ended && !before.Ended && before.Steps > 0 && after.Steps >= before.Steps;
    };
    const CanvasSettings found { canvas.PenWidth, canvas.DashStyle, canvas.FillMode,
        canvas.FillColor };
    const bool whole = !grown();
    if (whole) {
        canvas.SetUserScale(0, 0, sheet.Width, sheet.Height);
        canvas.ClearCanvas();
    }
    for (Quantity q : Quantities) {
        const GraphPlot plot = PlotOf(sheet, q);
        const GraphAxis& values = now.Values[static_cast<std::size_t>(q)];
        if (!whole) {
            if (now.Curves.back().Steps > drawn.Curves.back().Steps)
                DrawCurve(canvas, plot, curves.back(), q, now.Time, values, sheet.TextSize,
                    drawn.Curves.back().Steps - 1, true);
            continue;
        }
        DrawFrame(canvas, sheet, plot, q, now.Time, values);
        for (const GraphCurve& curve : curves)
            DrawCurve(canvas, plot, curve, q, now.Time, values, sheet.TextSize, 0, false);
        if (moment)
            DrawMoment(canvas, plot, *moment, q, now.Time, values, sheet.TextSize);
    }
    canvas.PenWidth = found.PenWidth;
    canvas.DashStyle = found.DashStyle;
    canvas.FillMode = found.FillMode;
    canvas.FillColor = found.FillColor;
    drawn = std::move(now);
    return whole;
}

void DrawGraphs(Canvas& canvas, const Instrument& in, const GraphSheet& sheet)
{
    GraphsDrawn none;
    UpdateGraphs(canvas, in, sheet, none);
}
