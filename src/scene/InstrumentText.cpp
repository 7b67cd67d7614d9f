// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/InstrumentText.h"

#include "scene/Number.h"
#include "scene/SceneState.h"

#include <cmath>

namespace {

// A quantity for a cell: two decimals, or nothing when it is no number or lies out of reach.
std::string Cell(double value)
{
    if (!std::isfinite(value) || std::abs(value) > ReachMetres)
        return {};
    return FormatFixed(value, 2);
}

std::string CsvField(const std::string& field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Line(const std::vector<std::string>& cells, TableFormat format)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += format == TableFormat::Csv ? ',' : '\t';
        line += format == TableFormat::Csv ? CsvField(cells[i]) : cells[i];
    }
    return line + (format == TableFormat::Csv ? "\r\n" : "\n");
}

std::vector<std::pair<std::string_view, std::string>> Reading(const DotReading& r)
{
    return { { "t", FormatFixed(r.Time, 2) }, { "x", FormatFixed(r.X, 2) },
        { "y", FormatFixed(r.Y, 2) }, { "v", FormatFixed(r.Speed, 1) },
        { "angle", FormatFixed(r.Direction, 1) } };
}

} // namespace

std::string FillIn(
    std::string_view pattern, const std::vector<std::pair<std::string_view, std::string>>& values)
{
    std::string out;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
        if (close == std::string_view::npos) {
            out += pattern.substr(at);
            break;
        }
        out += pattern.substr(at, open - at);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool filled = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                out += value;
                filled = true;
                break;
            }
        }
        if (!filled)
            out += pattern.substr(open, close - open + 1);
        at = close + 1;
    }
    return out;
}

std::string DotText(const DotReading& r, int shot)
{
    const std::string reading
        = FillIn("t = {t} s   x = {x} m   y = {y} m   v = {v} m/s at {angle}°", Reading(r));
    if (shot <= 0)
        return reading;
    return FillIn(
        "Shot {n}:   {reading}", { { "n", std::to_string(shot) }, { "reading", reading } });
}

std::string PausedHeadText(const DotReading& r, bool slow)
{
    return FillIn(slow ? "Paused in slow motion at t = {t} s, x = {x} m, y = {y} m, v = {v} m/s "
                         "at {angle}°: P resumes, . steps."
                       : "Paused at t = {t} s, x = {x} m, y = {y} m, v = {v} m/s at {angle}°: P "
                         "resumes, . steps.",
        Reading(r));
}

std::string CursorText(const DotReading& r, int shot, std::size_t dot, std::size_t dots)
{
    auto values = Reading(r);
    values.emplace_back("i", std::to_string(dot + 1));
    values.emplace_back("n", std::to_string(dots));
    values.emplace_back("shot", std::to_string(shot));
    const std::string_view pattern = shot > 0
        ? "Shot {shot}, dot {i} of {n}: t = {t} s, x = {x} m, y = {y} m, v = {v} m/s at {angle}°."
        : "Dot {i} of {n}: t = {t} s, x = {x} m, y = {y} m, v = {v} m/s at {angle}°.";
    return FillIn(pattern, values);
}

std::string ApexLabel(double metres)
{
    return FillIn("{h} m", { { "h", FormatFixed(metres, 2) } });
}

std::string EndLabel(double metres)
{
    return FillIn("{x} m", { { "x", FormatFixed(metres, 2) } });
}

std::string OutcomeText(const ShotRow& row)
{
    const std::string by = Cell(row.By);
    switch (row.How) {
    case Outcome::Hit:
        return "hit";
    case Outcome::Above:
    case Outcome::Below:
        if (by == "0.00")
            return "passed at the target's height";
        return FillIn(row.How == Outcome::Above ? "passed {by} m above the target"
                                                : "passed {by} m below the target",
            { { "by", by } });
    case Outcome::Short:
        return FillIn("short by {by} m", { { "by", by } });
    case Outcome::Away:
        return "flew away from the target";
    case Outcome::OutOfField:
        break;
    }
    return "left the field";
}

std::vector<std::string> ShotColumns()
{
    return { "Shot", "Angle (°)", "Speed (m/s)", "Target x (m)", "Target y (m)",
        "Time of flight (s)", "Highest point (m)", "Outcome", "End x (m)", "End y (m)" };
}

std::vector<std::string> ShotCells(const ShotRow& row)
{
    return { std::to_string(row.Number), Cell(row.Angle), Cell(row.Speed), Cell(row.TargetX),
        Cell(row.TargetY), Cell(row.Time), Cell(row.Highest), OutcomeText(row), Cell(row.EndX),
        Cell(row.EndY) };
}

std::string ShotTableText(const std::vector<ShotRow>& rows, TableFormat format)
{
    std::string text = Line(ShotColumns(), format);
    for (const ShotRow& row : rows)
        text += Line(ShotCells(row), format);
    return text;
}

std::string SaveFailureText(SaveFailure why, std::string_view path)
{
    const std::vector<std::pair<std::string_view, std::string>> file { { "file",
        std::string(path) } };
    switch (why) {
    case SaveFailure::NoRoom:
        return FillIn("{file} was not saved: the disk is full.", file);
    case SaveFailure::NoPermission:
        return FillIn("{file} was not saved: you may not write in that folder.", file);
    case SaveFailure::NoFolder:
        return FillIn("{file} was not saved: its folder no longer exists.", file);
    case SaveFailure::Other:
        break;
    }
    return FillIn("{file} was not saved: it could not be written.", file);
}
