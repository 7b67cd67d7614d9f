// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest prefix of text that reads as a number: sign, digits with at most one period,
// and an exponent that is taken only when at least one digit follows it.
std::string_view NumberPrefix(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return {};
    std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        std::size_t expStart = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > expStart)
            return text.substr(0, j);
    }
    return text.substr(0, mantissaEnd);
}

// Whether value lies exactly halfway between two neighbours with the given decimals, judged
// on the exact binary value: 2 * 10^decimals * value is then an odd integer. With value =
// m * 2^e (m an integer of 53 bits, 5^decimals odd) that holds when m has exactly
// -(e + decimals + 1) trailing zero bits.
bool IsExactTie(double value, int decimals)
{
    if (value == 0 || decimals < 1) // the patterns have one or two decimals
        return false;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(mantissa);
    return zeros == 52 - exponent - decimals;
}

// A tie written with one decimal more than wanted, so that it ends in its exact 5: drops the 5
// and adds one to the last digit kept; the sign stays, so the magnitude grows, away from zero.
// No carry is ever needed: a binary tie is (2j + 1) / (2 * 10^decimals) with 2j + 1 a multiple
// of 5^decimals, so j ends in 2 or 7 ("0.25" -> "0.3", "0.875" -> "0.88").
void DropTheFiveAndRoundUp(std::string& text)
{
    text.pop_back();
    ++text.back();
}

// The text without its blanks, tabs and line feeds, its Arabic-Indic digits (U+0660..0669,
// and the Persian forms U+06F0..06F9) as the digits 0..9 and the Arabic decimal separator
// (U+066B) as a period: a pupil may type either way.
std::string Packed(std::string_view text)
{
    std::string packed;
    packed.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if (i + 1 < text.size()) {
            const auto lead = static_cast<unsigned char>(c);
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) { // U+0660..0669
                packed.push_back(static_cast<char>('0' + (next - 0xA0)));
                ++i;
                continue;
            }
            if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) { // U+06F0..06F9
                packed.push_back(static_cast<char>('0' + (next - 0xB0)));
                ++i;
                continue;
            }
            if (lead == 0xD9 && next == 0xAB) { // U+066B
                packed.push_back('.');
                ++i;
                continue;
            }
        }
        packed.push_back(c);
    }
    return packed;
}

// value written as the C library's printf writes it with the given precision, "%.*f" for fixed
// and "%.*g" with no flags: from the exact binary value, rounded to the nearest, and with a
// period whatever the process locale.
std::string Written(double value, std::ios_base::fmtflags format, int precision)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(format, std::ios_base::floatfield);
    out.precision(precision);
    out << value;
    return out.str();
}

} // namespace

bool ReadsWhole(std::string_view text)
{
    const std::string packed = Packed(text);
    return !packed.empty() && NumberPrefix(packed).size() == packed.size();
}

double ToNumber(std::string_view text)
{
    const std::string packed = Packed(text);
    std::string_view number = NumberPrefix(packed);
    if (number.empty())
        return 0;

    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);

    // The C library behind the stream rounds the decimal text to the nearest double, the same
    // on every build; the stream's classic locale keeps the period the decimal mark.
    std::istringstream in { std::string(number) };
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    // Too large for a double fails and leaves the largest double or an infinity behind; too
    // small may fail too and leaves zero or the nearest subnormal, which is the reading.
    if (in.fail() && !(value < std::numeric_limits<double>::max()))
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

std::string FormatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    // Everything but a tie is rounded to the nearest from the exact value.
    const bool tie = IsExactTie(value, decimals);
    std::string text = Written(value, std::ios_base::fixed, tie ? decimals + 1 : decimals);
    if (tie)
        DropTheFiveAndRoundUp(text);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string FormatGeneral(float value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    if (value == 0)
        return "0";
    return Written(value, std::ios_base::fmtflags {}, 7);
}
