// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/ProblemText.h"

#include "scene/Messages.h"

#include <array>

std::string ProblemStatements()
{
    // Three title and text pairs, then the hint's pair; each empty entry becomes the blank line
    // between two blocks.
    const std::array<std::string, 11> lines = {
        Say(Msg::Problem1Title),
        Say(Msg::Problem1Text),
        "",
        Say(Msg::Problem2Title),
        Say(Msg::Problem2Text),
        "",
        Say(Msg::Problem3Title),
        Say(Msg::Problem3Text),
        "",
        Say(Msg::InfoTitle),
        Say(Msg::InfoText),
    };
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes only between entries, so the text neither starts nor ends with '\r'.
        if (i > 0)
            text += '\r';
        text += lines[i];
    }
    return text;
}
