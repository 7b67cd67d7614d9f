// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/StatusText.h"

#include "scene/Number.h"

#include <cmath>

namespace {

constexpr double SecondsPerTimeUnit = 0.1; // physical time of one simulation time unit
constexpr double ReachMetres = 100000; // a place farther out is not written as a number
constexpr std::size_t LongestQuoted = 16; // characters of a field's text quoted in full

// A scene length in metres, "0.00"; empty when it is no number or lies out of reach.
std::string Metres(const SceneState& s, float value)
{
    const double metres = static_cast<double>(value) * s.MetresPerUnit;
    if (!std::isfinite(metres) || std::abs(metres) > ReachMetres)
        return {};
    return FormatFixed(metres, 2);
}

std::string Quoted(std::string_view text)
{
    if (text.size() <= LongestQuoted)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, LongestQuoted)) + "...\"";
}

// How a field's text was read, when it is not wholly a number.
std::string Reading(const char* field, std::string_view text, const char* unit)
{
    if (ReadsWhole(text))
        return {};
    const auto value = static_cast<float>(ToNumber(text));
    const std::string as = std::isfinite(value) ? FormatGeneral(value) + " " + unit
                                                : std::string("a number too large to use");
    return std::string("The ") + field + " field reads " + Quoted(text) + " as " + as + ". ";
}

} // namespace

std::string StatusAtStart()
{
    return "Press RESET to begin.";
}

std::string StatusAfterReset()
{
    return "Type an angle and a speed, then press ADJUST.";
}

std::string StatusAfterAdjust(std::string_view angleText, std::string_view speedText)
{
    return Reading("angle", angleText, "degrees") + Reading("speed", speedText, "m/s")
        + "Press SHOOT to fire, or open Solutions.";
}

std::string StatusAfterDrop()
{
    return "The target has moved: press ADJUST to aim again.";
}

std::string StatusAfterFlight(const SceneState& s, const FlightProgress& progress)
{
    const std::string time
        = FormatFixed(s.StepCount * static_cast<double>(s.TimeStep) * SecondsPerTimeUnit, 2) + " s";
    const std::string highest = Metres(s, progress.HighestY);
    const std::string highestPoint
        = highest.empty() ? std::string() : ", highest point " + highest + " m";
    if (s.Hit)
        return "Hit after " + time + highestPoint + ".";
    const std::string x = Metres(s, s.HeadX);
    if (x.empty() || Metres(s, s.HeadY).empty())
        return "Missed: the arrow flew out of reach after " + time + ".";
    if (s.HeadY < 0)
        return "Missed: the arrow came down at " + x + " m after " + time + highestPoint + ".";
    if (s.HeadX >= 2.0f * s.CanvasWidth)
        return "Missed: the arrow left the field at " + x + " m after " + time + highestPoint + ".";
    return "Missed: the arrow was still flying at " + x + " m after " + time + highestPoint + ".";
}

std::string StatusPaused()
{
    return "Paused: P resumes, . steps.";
}
