// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SceneDescription.h"

#include "scene/Messages.h"
#include "scene/Number.h"
#include "scene/SolutionMath.h"

#include <cmath>

namespace {

std::string Metres(const SceneState& s, float value)
{
    return Decimal(FormatFixed(value * s.MetresPerUnit, 2));
}

// Where the arrow rests when it lies on the bow (its tip after RESET and ADJUST).
constexpr float HomeX = 1105, HomeY = 1125;

std::string ShotState(const SceneState& s, bool flying)
{
    if (flying)
        return Say(Msg::DescribeInFlight);
    if (s.HeadX == HomeX && s.HeadY == HomeY)
        return Say(s.Hit ? Msg::DescribeOnBowHit : Msg::DescribeOnBow);
    return Say(s.Hit ? Msg::DescribeHit : Msg::DescribeNotHit);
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
        text += Say(Msg::DescribeHead, { Metres(s, s.HeadX), Metres(s, s.HeadY) }) + " ";
    if (InReach(s, s.TargetX, s.TargetY))
        text += Say(Msg::DescribeTarget, { Metres(s, s.TargetX), Metres(s, s.TargetY) }) + " ";
    if (!InReach(s, s.HeadX, s.HeadY) || !InReach(s, s.TargetX, s.TargetY))
        text += Say(Msg::NoAnswerOutOfReach) + " ";
    text += ShotState(s, flying);
    if (!message.empty())
        text += " " + Say(Msg::DescribeMessage, { OneLine(message) });
    return text;
}
