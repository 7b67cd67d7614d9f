// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Readouts.h"

#include "scene/Messages.h"
#include "scene/Number.h"

#include <cmath>

namespace {

// A scene-unit coordinate in metres with a fixed number of decimals, e.g. 6111 units at 0.01 m
// gives "61.11" with two decimals.
std::string Metres(const SceneState& s, float value, int decimals)
{
    return Decimal(FormatFixed(value * s.MetresPerUnit, decimals));
}

} // namespace

std::string HeadReadout(const SceneState& s)
{
    return Decimal(FormatGeneral(s.HeadX * s.MetresPerUnit)) + "  "
        + Decimal(FormatGeneral(s.HeadY * s.MetresPerUnit));
}

std::string FlyingHeadReadout(const SceneState& s)
{
    const double x = static_cast<double>(s.HeadX) * s.MetresPerUnit;
    const double y = static_cast<double>(s.HeadY) * s.MetresPerUnit;
    // The reach test is done on the double product, before Metres formats it; a coordinate that is
    // no number or lies beyond ReachMetres gives one message in place of both numbers.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > ReachMetres
        || std::abs(y) > ReachMetres)
        return Say(Msg::ReadoutOutOfReach);
    return Metres(s, s.HeadX, 2) + "  " + Metres(s, s.HeadY, 2);
}

std::string TargetReadout(const SceneState& s, float x, float y, int decimals)
{
    return Metres(s, x, decimals) + "  " + Metres(s, y, decimals);
}

std::string PointerReadout(const SceneState& s, float x, float y)
{
    return "( " + Metres(s, x, 1) + " ; " + Metres(s, y, 1) + " )";
}
