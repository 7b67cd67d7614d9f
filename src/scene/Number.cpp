// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The text without its blanks, tabs and line feeds.
std::string Packed(std::string_view text)
{
    std::string packed;
    packed.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            packed.push_back(c);
    }
    return packed;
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

    bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);

    double value = 0;
    auto [end, error] = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell the two apart by the decimal exponent.
        std::size_t e = number.find_first_of("eE");
        std::string_view mantissa = number.substr(0, e);
        long exponent = 0;
        if (e != std::string_view::npos) {
            std::string_view exp = number.substr(e + 1);
            bool expNegative = !exp.empty() && exp.front() == '-';
            if (!exp.empty() && (exp.front() == '+' || exp.front() == '-'))
                exp.remove_prefix(1);
            for (char c : exp) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (c - '0');
            }
            if (expNegative)
                exponent = -exponent;
        }
        // Position of the first significant digit relative to the period.
        std::size_t point = mantissa.find('.');
        std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
        std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        long magnitude = 0;
        if (firstNonZero != std::string_view::npos) {
            magnitude = firstNonZero < intDigits ? static_cast<long>(intDigits - firstNonZero)
                                                 : -static_cast<long>(firstNonZero - intDigits) + 1;
        }
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    (void)end;
    return negative ? -value : value;
}

std::string FormatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    // Everything but a tie is rounded to the nearest by to_chars, from the exact value.
    const bool tie = IsExactTie(value, decimals);
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
        std::chars_format::fixed, tie ? decimals + 1 : decimals);
    if (error != std::errc())
        return "nan";
    std::string text(buffer, end);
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
    char buffer[64];
    auto [end, error]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc())
        return "nan";
    return std::string(buffer, end);
}
