// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Number.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <regex>
#include <string>
#include <string_view>

// A plain second reading of the input rules, built from other parts: the blanks, tabs and
// line feeds are dropped, a regular expression finds the number at the start, and the C
// library reads it in the "C" locale.
inline double ReferenceToNumber(std::string_view text)
{
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            packed.push_back(c);
    }
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    std::smatch match;
    if (!std::regex_search(packed, match, number))
        return 0;
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string digits = match.str(0);
    return strtod_l(digits.c_str(), nullptr, cLocale);
}

// True when ToNumber and the reference agree on text.
inline bool ToNumberAgrees(std::string_view text)
{
    const double got = ToNumber(text);
    const double want = ReferenceToNumber(text);
    if (std::isnan(got) || std::isnan(want))
        return false;
    return got == want && std::signbit(got) == std::signbit(want);
}
