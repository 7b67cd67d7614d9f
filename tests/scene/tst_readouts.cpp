// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Readouts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

// The coordinate read-outs of the main window, character for character.

// 5925 * 0.01f and -25 * 0.01f land exactly on 59.25 and -0.25: rounded away from zero.
struct ReadoutsRow {
    const char* name;
    std::string which;
    float x;
    float y;
    std::string shown;
};

// "head" drops trailing zeros ("60  2.5"), "flying" keeps two decimals, "target1" and "target2"
// keep one and two, and "pointer" keeps one inside brackets. An infinite or NaN flying head reads
// "out of reach", as does 1e8 units, which at 0.01 m each is 1,000 km.
const std::vector<ReadoutsRow> readoutsRows {
    { "arrow head at home", "head", 1105.0f, 1125.0f, "11.05  11.25" },
    { "arrow head, no trailing zeros", "head", 6000.0f, 250.0f, "60  2.5" },
    { "arrow head in flight, two decimals", "flying", 6111.0f, -9.0f, "61.11  -0.09" },
    { "arrow head in flight, whole metres keep their decimals", "flying", 6000.0f, 250.0f,
        "60.00  2.50" },
    { "arrow head beyond every float", "flying", std::numeric_limits<float>::infinity(), 250.0f,
        "out of reach" },
    { "arrow head no place at all", "flying", std::numeric_limits<float>::quiet_NaN(), 250.0f,
        "out of reach" },
    { "arrow head more than 100 km up", "flying", 1105.0f, 1.0e8f, "out of reach" },
    { "target, two decimals", "target2", 6000.0f, 2200.0f, "60.00  22.00" },
    { "target held, one decimal", "target1", 6000.0f, 2200.0f, "60.0  22.0" },
    { "target below the ground, no negative zero", "target2", -0.1f, -250.0f, "0.00  -2.50" },
    { "pointer", "pointer", 1234.0f, 567.0f, "( 12.3 ; 5.7 )" },
    { "target held halfway between tenths", "target1", 5925.0f, -25.0f, "59.3  -0.3" },
    { "pointer halfway between tenths", "pointer", 5925.0f, -25.0f, "( 59.3 ; -0.3 )" },
};

TEST(Readouts, readouts)
{
    for (const auto& row : readoutsRows) {
        SCOPED_TRACE(row.name);
        const std::string& which = row.which;
        const float& x = row.x;
        const float& y = row.y;
        const std::string& shown = row.shown;
        // Each row starts from a fresh SceneState at 0.01 m per unit. x and y are stored as the
        // head and are also passed as arguments, so one table drives all four read-out functions.
        SceneState s;
        s.MetresPerUnit = 0.01f;
        s.HeadX = x;
        s.HeadY = y;
        std::string text;
        if (which == "head")
            text = HeadReadout(s);
        else if (which == "flying")
            text = FlyingHeadReadout(s);
        else if (which == "pointer")
            text = PointerReadout(s, x, y);
        else
            text = TargetReadout(s, x, y, which == "target1" ? 1 : 2);
        EXPECT_EQ(text, shown);
    }
}
