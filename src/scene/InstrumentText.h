// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every text of the measuring instrument, each a whole English sentence or caption with named
// placeholders ("{t}") in one place, filled by the functions below. Numbers are written with a
// period as decimal mark whatever the locale.

// The source texts, for the front ends' menus, windows and messages.
namespace InstrumentTexts {
inline constexpr std::string_view ViewMenu = "View";
inline constexpr std::string_view KeepTrails = "Keep Earlier Trails";
inline constexpr std::string_view ClearTrails = "Clear Trails";
inline constexpr std::string_view Shots = "Shots";
inline constexpr std::string_view Grid = "Grid";
inline constexpr std::string_view SavePicture = "Save Picture…";
inline constexpr std::string_view CopyPicture = "Copy Picture";
inline constexpr std::string_view ShotsTitle = "Shots";
inline constexpr std::string_view SaveCsv = "Save as CSV…";
inline constexpr std::string_view CopyRows = "Copy";
inline constexpr std::string_view NoShots
    = "No shots yet: every shot of the session is listed here.";
} // namespace InstrumentTexts

// Fills the placeholders of a template: each "{name}" by its value.
std::string FillIn(
    std::string_view pattern, const std::vector<std::pair<std::string_view, std::string>>& values);

// The read-out beside a dot: "t = 1.20 s   x = 27.02 m   y = 27.41 m   v = 15.3 m/s at 27.6°",
// after "Shot 2:   " for a dot of a numbered trail (shot > 0).
std::string DotText(const DotReading& r, int shot);
// The status line while a flight is paused: the head's time, place and velocity, and the
// pace in force.
std::string PausedHeadText(const DotReading& r, bool slow);
// What the screen reader says of the dot the keyboard's cursor is on: its number among the
// trail's dots, then the read-out.
std::string CursorText(const DotReading& r, int shot, std::size_t dot, std::size_t dots);

// The labels of the markers: the apex's height and the end's distance ("12.30 m").
std::string ApexLabel(double metres);
std::string EndLabel(double metres);

// The outcome column: "hit", "passed 1.52 m above the target", "passed 0.40 m below the
// target", "short by 3.10 m", "flew away from the target", "left the field".
std::string OutcomeText(const ShotRow& row);

// The shot table as text: a header row, then one line per row. Tab-separated for the
// clipboard (lines end in a line feed), or RFC 4180 CSV (fields with a comma, a quote or a
// line break quoted, quotes doubled, lines ending in CR LF). UTF-8, period decimals.
enum class TableFormat { Tabs, Csv };
std::vector<std::string> ShotColumns();
std::vector<std::string> ShotCells(const ShotRow& row);
std::string ShotTableText(const std::vector<ShotRow>& rows, TableFormat format);

// The one-sentence reasons that a file could not be written.
enum class SaveFailure { NoRoom, NoPermission, NoFolder, Other };
std::string SaveFailureText(SaveFailure why, std::string_view path);
