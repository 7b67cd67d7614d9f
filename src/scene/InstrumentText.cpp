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
    // Non-finite values and values beyond ReachMetres both become an empty cell rather than a
    // number.
    if (!std::isfinite(value) || std::abs(value) > ReachMetres)
        return {};
    return FormatFixed(value, 2);
}

// A field without a comma, quote, CR or LF passes through unchanged. Otherwise it is wrapped in
// quotes with each quote doubled, so a"b becomes "a""b".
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

} // namespace

// Separators go only between cells, never after the last one, so an empty list yields just the
// line end. Only CSV cells are quoted.
std::string TableLine(const std::vector<std::string>& cells, TableFormat format)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += format == TableFormat::Csv ? ',' : '\t';
        line += format == TableFormat::Csv ? CsvField(cells[i]) : cells[i];
    }
    return line + (format == TableFormat::Csv ? "\r\n" : "\n");
}

namespace {

// Time, x, y, speed and direction as a reading shows them.
struct ReadingTexts {
    std::string T, X, Y, V, Angle;
};

ReadingTexts Reading(const DotReading& r)
{
    // Time and place get two decimals, while speed and direction get one.
    return { Decimal(FormatFixed(r.Time, 2)), Decimal(FormatFixed(r.X, 2)),
        Decimal(FormatFixed(r.Y, 2)), Decimal(FormatFixed(r.Speed, 1)),
        Decimal(FormatFixed(r.Direction, 1)) };
}

} // namespace

std::string DotText(const DotReading& r, int shot)
{
    const ReadingTexts t = Reading(r);
    const std::string reading = Say(Msg::InstrumentDot, { t.T, t.X, t.Y, t.V, t.Angle });
    // The running flight's trail has Shot 0, so its dots get the reading without a shot prefix.
    if (shot <= 0)
        return reading;
    return Say(Msg::InstrumentDotOfShot, { std::to_string(shot), reading });
}

std::string PausedHeadText(const DotReading& r, bool slow)
{
    const ReadingTexts t = Reading(r);
    return Say(
        slow ? Msg::InstrumentPausedSlow : Msg::InstrumentPaused, { t.T, t.X, t.Y, t.V, t.Angle });
}

std::string PausedVectorsText(const DotReading& r, const VelocityComponents& v, bool slow)
{
    const ReadingTexts t = Reading(r);
    const std::string vx = Decimal(FormatFixed(v.X, 2)), vy = Decimal(FormatFixed(v.Y, 2));
    return Say(slow ? Msg::LabPausedSlow : Msg::LabPaused, { t.T, t.X, t.Y, t.V, t.Angle, vx, vy });
}

std::string CursorText(const DotReading& r, int shot, std::size_t dot, std::size_t dots)
{
    const ReadingTexts t = Reading(r);
    // The dot index is zero-based but shown one-based, so dot 0 of 12 reads "1" and "12".
    const std::string i = std::to_string(dot + 1), n = std::to_string(dots);
    if (shot > 0) {
        return Say(Msg::InstrumentCursorOfShot,
            { std::to_string(shot), i, n, t.T, t.X, t.Y, t.V, t.Angle });
    }
    return Say(Msg::InstrumentCursor, { i, n, t.T, t.X, t.Y, t.V, t.Angle });
}

std::string ApexLabel(double metres)
{
    return Say(Msg::InstrumentMarkerMetres, { Decimal(FormatFixed(metres, 2)) });
}

std::string EndLabel(double metres)
{
    return Say(Msg::InstrumentMarkerMetres, { Decimal(FormatFixed(metres, 2)) });
}

std::string OutcomeText(const ShotRow& row)
{
    // By goes through Cell, so the "0.00" test catches any passing that rounds to zero, such as
    // 0.004 m. That case reads as level instead of "0.00 m above".
    const std::string by = Cell(row.By);
    switch (row.How) {
    case Outcome::Hit:
        return Say(Msg::OutcomeHit);
    case Outcome::Above:
    case Outcome::Below:
        if (by == "0.00")
            return Say(Msg::OutcomePassedLevel);
        return Say(row.How == Outcome::Above ? Msg::OutcomePassedAbove : Msg::OutcomePassedBelow,
            { Decimal(by) });
    case Outcome::Short:
        return Say(Msg::OutcomeShort, { Decimal(by) });
    case Outcome::Away:
        return Say(Msg::OutcomeFlewAway);
    // OutOfField, and any value outside the enum, falls through to the shared left-field sentence.
    case Outcome::OutOfField:
        break;
    }
    return Say(Msg::OutcomeLeftField);
}

std::vector<std::string> ShotColumns()
{
    // This heading order must match the cell order in Cells, twelve entries each.
    std::vector<std::string> columns;
    for (const Message* column :
        { &Msg::ColumnShot, &Msg::ColumnAngle, &Msg::ColumnSpeed, &Msg::ColumnTargetX,
            &Msg::ColumnTargetY, &Msg::ColumnTime, &Msg::ColumnHighest, &Msg::ColumnOutcome,
            &Msg::ColumnEndX, &Msg::ColumnEndY, &Msg::ColumnGravity, &Msg::ColumnAir })
        columns.push_back(Say(*column));
    return columns;
}

namespace {

// A row's cells, its numbers with the language's decimal sign or with a period.
std::vector<std::string> Cells(const ShotRow& row, bool languageSign)
{
    const auto cell = [languageSign](double value) {
        return languageSign ? Decimal(Cell(value)) : Cell(value);
    };
    // The shot number is plain to_string, and the outcome and air columns are words, so only the
    // quantities go through Cell.
    return { std::to_string(row.Number), cell(row.Angle), cell(row.Speed), cell(row.TargetX),
        cell(row.TargetY), cell(row.Time), cell(row.Highest), OutcomeText(row), cell(row.EndX),
        cell(row.EndY), cell(row.Gravity), Say(row.AirResistance ? Msg::AirOn : Msg::AirOff) };
}

} // namespace

std::vector<std::string> ShotCells(const ShotRow& row)
{
    return Cells(row, true);
}

std::string ShotTableText(const std::vector<ShotRow>& rows, TableFormat format)
{
    // A CSV file begins with the byte-order mark, by which spreadsheets (Excel among them) know
    // it as UTF-8 and keep "°" and the language's letters; Python reads it with "utf-8-sig".
    std::string text = format == TableFormat::Csv ? "\xEF\xBB\xBF" : "";
    text += TableLine(ShotColumns(), format);
    // CSV rows pass languageSign as false, keeping the period, while tab rows take the language's
    // decimal sign.
    for (const ShotRow& row : rows)
        text += TableLine(Cells(row, format != TableFormat::Csv), format);
    return text;
}

std::string SaveFailureText(SaveFailure why, std::string_view path, bool oldKept)
{
    // NoFolder and ReadOnlyFile ignore oldKept. Other, and any value outside the enum, reaches the
    // final sentence.
    switch (why) {
    case SaveFailure::NoRoom:
        return Say(oldKept ? Msg::SaveFailedNoRoomKept : Msg::SaveFailedNoRoom, { path });
    case SaveFailure::NoPermission:
        return Say(
            oldKept ? Msg::SaveFailedNoPermissionKept : Msg::SaveFailedNoPermission, { path });
    case SaveFailure::NoFolder:
        return Say(Msg::SaveFailedNoFolder, { path });
    case SaveFailure::ReadOnlyFile:
        return Say(Msg::SaveFailedReadOnly, { path });
    case SaveFailure::Other:
        break;
    }
    return Say(oldKept ? Msg::SaveFailedOtherKept : Msg::SaveFailedOther, { path });
}
