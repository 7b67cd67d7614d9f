// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/ProblemText.h"

#include <array>

std::string ProblemStatements()
{
    const std::array<std::string, 11> lines = {
        "Problem 1 (general problem)",
        std::string("The tobrin has to adjust the initial velocity (angle and speed v)")
            + " of his arrow in order to hit the target.",
        "",
        "Problem2",
        "The tobrin has to optimize his bowshot, that means, he has to find the angle for which "
        "the initial speed v is minimal.",
        "",
        "Problem3",
        std::string("The tobrin draws the bow to its maximum, so that")
            + " the initial speed v is fixed. Adjust the angle! ",
        "",
        "Info : ",
        std::string("It is possible to move the target with the mouse and to")
            + " look up the coordinates.",
    };
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\r';
        text += lines[i];
    }
    return text;
}
