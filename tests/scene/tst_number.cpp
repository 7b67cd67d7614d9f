// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

struct ToNumberRow {
    const char* name;
    std::string text;
    double expected;
};

const std::vector<ToNumberRow> toNumberRows {
    { "plain integer", "45", 45.0 },
    { "decimal", "24.43", 24.43 },
    { "trailing letters", "12abc", 12.0 },
    { "letters only", "abc", 0.0 },
    { "empty", "", 0.0 },
    { "exponent", "4.5e1", 45.0 },
    { "capital exponent", "4.5E1", 45.0 },
    { "blank inside digits", "4 5", 45.0 },
    { "tab and line feed removed", "\t4\n5 ", 45.0 },
    { "leading blanks", "   20", 20.0 },
    { "plus sign", "+7", 7.0 },
    { "minus sign", "-60", -60.0 },
    { "minus with blank before digits", "- 60", -60.0 },
    { "sign alone", "-", 0.0 },
    { "two signs", "+-5", 0.0 },
    { "lone period", ".", 0.0 },
    { "leading period", ".5", 0.5 },
    { "trailing period", "5.", 5.0 },
    { "second period stops", "1.2.3", 1.2 },
    { "exponent without digits", "3e", 3.0 },
    { "exponent sign without digits", "3e+", 3.0 },
    { "negative exponent", "25e-1", 2.5 },
    { "exponent alone", "e5", 0.0 },
    { "comma is no decimal mark", "22,5", 22.0 },
    { "carriage return stops", "4\r5", 4.0 },
    { "hex is not read", "0x10", 0.0 },
    { "largest float", "3.5e38", 3.5e38 },
    // Every reading is the double nearest to the whole decimal text, on every build.
    { "largest double", "1.7976931348623157e308", std::numeric_limits<double>::max() },
    { "halfway between two doubles goes to the even one", "9007199254740993", 9007199254740992.0 },
    { "a digit far behind decides a near tie", "9007199254740993.00000000000000000001",
        9007199254740994.0 },
    { "smallest subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min() },
    { "just below the smallest normal", "2.2250738585072011e-308", 2.2250738585072009e-308 },
    // As a pupil in Cairo may type them: Arabic-Indic digits, the Arabic decimal separator.
    { "Arabic-Indic digits", "\u0662\u0664\u066B\u0664\u0663", 24.43 },
    { "Persian digits", "\u06F5\u06F1.\u06F1\u06F9", 51.19 },
    { "Arabic digits mixed with Western", "4\u0665", 45 },
    { "a lone Arabic letter stops the number", "12\u0645", 12 },
};

// EXPECT_EQ compares the doubles exactly, so each row pins the one double ToNumber must return,
// with no tolerance. ToNumber reads the longest number at the front and ignores the rest, giving 0
// when there is none: "12abc" reads 12, "-" reads 0, "1.2.3" stops at the second period, and "3e"
// falls back to 3. Blanks, tabs and line feeds inside are dropped, but a carriage return or a
// comma ends the number.
TEST(Number, toNumber)
{
    for (const auto& row : toNumberRows) {
        SCOPED_TRACE(row.name);
        const std::string& text = row.text;
        const double& expected = row.expected;
        EXPECT_EQ(ToNumber(text), expected);
    }
}

// Shared by the rows below as the reading of any text too large for a double.
const double inf = std::numeric_limits<double>::infinity();
struct ToNumberOutOfRangeRow {
    const char* name;
    std::string text;
    double expected;
};

// Out-of-range text saturates rather than failing: "1e999" reads as infinity with its sign, and
// "1e-400" reads as zero. EXPECT_EQ counts -0.0 equal to 0.0, so the "tiny negative" row does not
// pin the sign of the zero.
const std::vector<ToNumberOutOfRangeRow> toNumberOutOfRangeRows {
    { "huge positive", "1e999", inf },
    { "huge negative", "-1e999", -inf },
    { "huge by digits", std::string(400, '9'), inf },
    { "tiny positive", "1e-400", 0.0 },
    { "tiny negative", "-1e-400", 0.0 },
    { "tiny with leading zeros", "0.0001e-330", 0.0 },
    { "huge exponent digits", "1e99999999999999", inf },
    { "just above the largest double", "1.8e308", inf },
    { "below half the smallest subnormal", "2e-324", 0.0 },
};

TEST(Number, toNumberOutOfRange)
{
    for (const auto& row : toNumberOutOfRangeRows) {
        SCOPED_TRACE(row.name);
        const std::string& text = row.text;
        const double& expected = row.expected;
        EXPECT_EQ(ToNumber(text), expected);
    }
}

struct FormatFixedRow {
    const char* name;
    double value;
    int decimals;
    std::string expected;
};

// The "no negative zero" row expects -0.001 at two decimals to show as "0.00", not "-0.00". The
// float-product row checks that 6000.0f * 0.01f, widened to double, still shows "60.0" at one
// decimal.
const std::vector<FormatFixedRow> formatFixedRows {
    { "two decimals", 60.0, 2, "60.00" },
    { "rounds up", 24.4232, 2, "24.42" },
    { "negative", -5.0, 2, "-5.00" },
    { "no negative zero", -0.001, 2, "0.00" },
    { "one decimal", 19.3498, 1, "19.3" },
    { "one decimal of a float product", double(6000.0f * 0.01f), 1, "60.0" },
    { "large", 1.5e12, 1, "1500000000000.0" },
};

TEST(Number, formatFixed)
{
    for (const auto& row : formatFixedRows) {
        SCOPED_TRACE(row.name);
        const double& value = row.value;
        const int& decimals = row.decimals;
        const std::string& expected = row.expected;
        EXPECT_EQ(FormatFixed(value, decimals), expected);
    }
}

// A tie is judged on the exact binary value that reaches the pattern; the neighbouring
// doubles on either side of a tie must go the way their distance says.
const double below2025 = std::nextafter(20.25, 0.0);
// 20.25 is 81/4 and is stored exactly, so it is a true tie at one decimal. The doubles one step
// below and one step above it must round by distance, to 20.2 and 20.3.
const double above2025 = std::nextafter(20.25, 100.0);
struct FormatFixedTiesRow {
    const char* name;
    double value;
    int decimals;
    std::string expected;
};

// True ties round away from zero: 20.25 gives 20.3, -20.25 gives -20.3, and 0.125 gives 0.13.
// Decimal literals that are not stored exactly round by their binary value. 0.15 as a double lies
// just below the tie and gives 0.1, but 0.15f widened lies above and gives 0.2. 2.675 lies below
// and gives 2.67.
const std::vector<FormatFixedTiesRow> formatFixedTiesRows {
    { "speed tie, one decimal", 20.25, 1, "20.3" },
    { "negative speed tie", -20.25, 1, "-20.3" },
    { "dragged target's float product on the tie", double(5925.0f * 0.01f), 1, "59.3" },
    { "free-fall time tie", double(3.25f), 1, "3.3" },
    { "negative tie next to zero", -0.25, 1, "-0.3" },
    { "positive tie next to zero", 0.25, 1, "0.3" },
    { "tie two decimals", 0.125, 2, "0.13" },
    { "negative tie two decimals", -0.125, 2, "-0.13" },
    { "tie two decimals, odd digit before", 20.625, 2, "20.63" },
    { "large tie", 1e15 + 0.25, 1, "1000000000000000.3" },
    { "tie below the next whole number", 99.75, 1, "99.8" },
    { "negative tie below the next whole number, two decimals", -9.875, 2, "-9.88" },
    { "one double below the tie", below2025, 1, "20.2" },
    { "one double above the tie", above2025, 1, "20.3" },
    { "one double below a negative tie", std::nextafter(-0.25, 0.0), 1, "-0.2" },
    { "0.15 is stored below the tie", 0.15, 1, "0.1" },
    { "0.45 is stored above the tie", 0.45, 1, "0.5" },
    { "0.15 as float is stored above the tie", double(0.15f), 1, "0.2" },
    { "2.675 is stored below the tie", 2.675, 2, "2.67" },
    { "tie of one decimal is no tie of two", 20.25, 2, "20.25" },
    { "half a unit of the first decimal is no tie", 20.5, 1, "20.5" },
    { "tie of three decimals is no tie of two", 0.0625, 2, "0.06" },
};

TEST(Number, formatFixedTies)
{
    for (const auto& row : formatFixedTiesRows) {
        SCOPED_TRACE(row.name);
        const double& value = row.value;
        const int& decimals = row.decimals;
        const std::string& expected = row.expected;
        EXPECT_EQ(FormatFixed(value, decimals), expected);
    }
}

struct FormatGeneralRow {
    const char* name;
    float value;
    std::string expected;
};

// FormatGeneral keeps seven significant digits and drops trailing zeros. It switches to exponent
// form past that, as with 1.5e38f, and shows negative zero as "0". 1105.0f * 0.01f is not exactly
// 11.05 as a float, but seven digits round it to "11.05".
const std::vector<FormatGeneralRow> formatGeneralRows {
    { "head x in metres", 1105.0f * 0.01f, "11.05" },
    { "head y in metres", 1125.0f * 0.01f, "11.25" },
    { "whole number without decimals", 3.0f, "3" },
    { "one decimal", 2.8f, "2.8" },
    { "seven significant digits", 1.23456789f, "1.234568" },
    { "negative", -0.5f, "-0.5" },
    { "zero", 0.0f, "0" },
    { "negative zero", -0.0f, "0" },
    { "beyond seven digits in exponent form", 1.5e38f, "1.5e+38" },
};

TEST(Number, formatGeneral)
{
    for (const auto& row : formatGeneralRows) {
        SCOPED_TRACE(row.name);
        const float& value = row.value;
        const std::string& expected = row.expected;
        EXPECT_EQ(FormatGeneral(value), expected);
    }
}

TEST(Number, periodUnderCommaLocale)
{
    // A desktop set to a language that writes a decimal comma must not change what is read
    // or shown, neither the C library's locale nor the C++ one that streams take by default.
    const std::locale saved;
    // std::locale's constructor throws std::runtime_error for a name the system does not know, and
    // that case turns into a skip.
    try {
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    const std::string fixed = FormatFixed(22.5, 2);
    const std::string general = FormatGeneral(2.8f);
    const double read = ToNumber("22.5");
    // In German the period groups thousands, so this text checks that the period is still read as
    // the decimal mark.
    const double large = ToNumber("1234567.5");
    // Both results are kept in locals and the locale is restored before any check. Nothing after
    // this point, gtest's own failure output included, runs under the German locale.
    std::locale::global(saved);
    EXPECT_EQ(fixed, std::string("22.50"));
    EXPECT_EQ(general, std::string("2.8"));
    EXPECT_EQ(read, 22.5);
    EXPECT_EQ(large, 1234567.5);
}
