// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"
#include "scene/Messages.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every text of the measuring instrument, each a whole sentence or caption of the catalogue
// (Messages.h), filled by the functions below in the language in force. Numbers shown take the
// language's decimal sign; the CSV file keeps the period, as a data file that programs read.

// The texts of the catalogue that the front ends' menus, windows and messages show.
namespace InstrumentTexts {
inline constexpr const Message& ViewMenu = Msg::InstrumentView;
inline constexpr const Message& KeepTrails = Msg::InstrumentKeepTrails;
inline constexpr const Message& ClearTrails = Msg::InstrumentClearTrails;
inline constexpr const Message& Shots = Msg::InstrumentShots;
inline constexpr const Message& Grid = Msg::InstrumentGrid;
inline constexpr const Message& SavePicture = Msg::InstrumentSavePicture;
inline constexpr const Message& CopyPicture = Msg::InstrumentCopyPicture;
inline constexpr const Message& ShotsTitle = Msg::InstrumentShotsTitle;
inline constexpr const Message& SaveCsv = Msg::InstrumentSaveCsv;
inline constexpr const Message& CopyRows = Msg::InstrumentCopyRows;
inline constexpr const Message& NoShots = Msg::InstrumentNoShots;
inline constexpr const Message& PngFiles = Msg::InstrumentFilePng;
inline constexpr const Message& CsvFiles = Msg::InstrumentFileCsv;
} // namespace InstrumentTexts

// The read-out beside a dot: "t = 1.20 s   x = 27.02 m   y = 27.41 m   v = 15.3 m/s at 27.6°",
// after "Shot 2:   " for a dot of a numbered trail (shot > 0).
std::string DotText(const DotReading& r, int shot);
// The status line while a flight is paused: the head's time, place and velocity, and the
// pace in force.
std::string PausedHeadText(const DotReading& r, bool slow);
// The same with the velocity's components (m/s) when the Lab's vectors are on.
std::string PausedVectorsText(const DotReading& r, const VelocityComponents& v, bool slow);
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
// line break quoted, quotes doubled, lines ending in CR LF). UTF-8; the clipboard's numbers
// take the language's decimal sign, as a spreadsheet of that language reads them, the CSV
// file's a period. The headings and outcomes are in the language in force.
enum class TableFormat { Tabs, Csv };
std::vector<std::string> ShotColumns();
// A row's cells as the Shots window shows them.
std::vector<std::string> ShotCells(const ShotRow& row);
std::string ShotTableText(const std::vector<ShotRow>& rows, TableFormat format);
// One line of such a text, its line end included.
std::string TableLine(const std::vector<std::string>& cells, TableFormat format);

// The one-sentence reasons that a file could not be written; when a file of that name was
// there before (oldKept), the sentence also says that it is kept as it was. A read-only old
// file is always such a file.
enum class SaveFailure { NoRoom, NoPermission, NoFolder, ReadOnlyFile, Other };
std::string SaveFailureText(SaveFailure why, std::string_view path, bool oldKept = false);
