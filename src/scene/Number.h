// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <string>
#include <string_view>

// Reading and writing the numbers that the user types and sees. Independent of the
// process locale: the decimal mark is always a period.

// The value of an input text: blanks, tabs and line feeds are removed from the whole text,
// Arabic-Indic digits (and their Persian forms) read as 0..9 and the Arabic decimal separator
// as a period, then an optional sign, digits with at most one period and an optional exponent are
// read up to the first character that cannot continue the number. No leading number reads as 0; a
// magnitude too large for a double reads as an infinity of its sign, one too small as 0.
double ToNumber(std::string_view text);

// True when the whole text, its blanks, tabs and line feeds aside, is the number that
// ToNumber reads: "24.43", " 2 0", "1e3"; not "2O", "", "1.2.3", "5e".
bool ReadsWhole(std::string_view text);

// The fixed patterns: decimals = 2 gives "0.00", 1 gives "0.0". Rounds to nearest, and a
// value that lies exactly halfway rounds away from zero, as taught: 20.25 gives "20.3",
// -0.25 gives "-0.3", 0.125 gives "0.13". Exactly halfway means the exact binary value of
// the double: 0.15 is stored a little below 0.15 and gives "0.1", 0.45 a little above and
// gives "0.5", while 20.25 and every float such as 5925 * 0.01f = 59.25 that lands on the
// tie are rounded up. Never shows a negative zero. Not-finite values are written "nan",
// "inf" or "-inf".
std::string FormatFixed(double value, int decimals);

// The plain general form of a single-precision value: up to 7 significant digits, no
// trailing zeros, no negative zero ("11.05", "3", "2.8").
std::string FormatGeneral(float value);
