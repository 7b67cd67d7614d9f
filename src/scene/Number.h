#pragma once

#include <string>
#include <string_view>

// Reading and writing the numbers that the user types and sees. Independent of the
// process locale: the decimal mark is always a period.

// The value of an input text: blanks, tabs and line feeds are removed from the whole text,
// then an optional sign, digits with at most one period and an optional exponent are read up
// to the first character that cannot continue the number. No leading number reads as 0; a
// magnitude too large for a double reads as an infinity of its sign, one too small as 0.
double ToNumber(std::string_view text);

// True when the whole text, its blanks, tabs and line feeds aside, is the number that
// ToNumber reads: "24.43", " 2 0", "1e3"; not "2O", "", "1.2.3", "5e".
bool ReadsWhole(std::string_view text);

// The fixed patterns: decimals = 2 gives "0.00", 1 gives "0.0". Rounds to nearest; never
// shows a negative zero. Not-finite values are written "nan", "inf" or "-inf".
std::string FormatFixed(double value, int decimals);

// The plain general form of a single-precision value: up to 7 significant digits, no
// trailing zeros, no negative zero ("11.05", "3", "2.8").
std::string FormatGeneral(float value);
