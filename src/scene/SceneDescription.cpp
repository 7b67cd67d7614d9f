// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SceneDescription.h"

#include "scene/Number.h"
#include "scene/SolutionMath.h"

#include <cmath>

namespace {

std::string Metres(const SceneState& s, float value)
{
    return FormatFixed(value * s.MetresPerUnit, 2) + " m";
}

std::string Place(const SceneState& s, float x, float y)
{
    return Metres(s, x) + ", " + Metres(s, y);
}

// Where the arrow rests when it lies on the bow (its tip after RESET and ADJUST).
constexpr float HomeX = 1105, HomeY = 1125;

std::string ShotState(const SceneState& s, bool flying)
{
    if (flying)
        return "The arrow is in flight.";
    if (s.HeadX == HomeX && s.HeadY == HomeY)
        return s.Hit ? "The arrow is on the bow. The last shot hit the target."
                     : "The arrow is on the bow.";
    return s.Hit ? "The last shot hit the target." : "The shot has not hit the target.";
}

// A place that can be read out: both coordinates numbers, neither beyond ReachMetres.
bool InReach(const SceneState& s, float x, float y)
{
    auto near = [&s](float v) {
        const double metres = static_cast<double>(v) * s.MetresPerUnit;
        return std::isfinite(metres) && std::abs(metres) <= ReachMetres;
    };
    return near(x) && near(y);
}

std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

} // namespace

std::string DescribeScene(const SceneState& s, const std::string& message, bool flying)
{
    std::string text;
    if (InReach(s, s.HeadX, s.HeadY))
        text += "Arrow head at " + Place(s, s.HeadX, s.HeadY) + ". ";
    if (InReach(s, s.TargetX, s.TargetY))
        text += "Target at " + Place(s, s.TargetX, s.TargetY) + ". ";
    if (!InReach(s, s.HeadX, s.HeadY) || !InReach(s, s.TargetX, s.TargetY))
        text += std::string(NoAnswerOutOfReach) + " ";
    text += ShotState(s, flying);
    if (!message.empty())
        text += " Message: " + OneLine(message);
    return text;
}
