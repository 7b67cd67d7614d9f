// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/StatusText.h"

#include "scene/Number.h"
#include "scene/SolutionMath.h"

#include <array>
#include <cmath>

namespace {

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

// Where the arrow went past the target's distance, with "and" where the ending follows;
// empty when the arrow did not pass it or the height cannot be written.
std::string PassedTarget(const SceneState& s, const FlightProgress& progress)
{
    if (!progress.PassedTarget)
        return {};
    const std::string by = Metres(s, std::abs(progress.PassedAbove));
    if (by.empty())
        return {};
    if (by == "0.00")
        return "passed at the target's height and ";
    return "passed " + by + " m " + (progress.PassedAbove < 0 ? "below" : "above")
        + " the target and ";
}

} // namespace

std::string NextStep(bool shootOn, bool adjustOn, bool begun)
{
    if (shootOn)
        return "Press SHOOT to fire.";
    if (adjustOn)
        return "Press ADJUST to aim.";
    return begun ? "Press RESET to go on." : "Press RESET to begin.";
}

std::string StatusAtStart()
{
    return NextStep(false, false, false);
}

std::string StatusAfterReset()
{
    return "Type an angle and a speed, then press ADJUST.";
}

std::string StatusAfterAdjust(
    std::string_view angleText, std::string_view speedText, bool problemsOn)
{
    return Reading("angle", angleText, "degrees") + Reading("speed", speedText, "m/s")
        + (problemsOn ? "Press SHOOT to fire, or open Solutions."
                      : "Press SHOOT to fire, or open Solutions and choose Geometry first.");
}

std::string StatusAfterEdit()
{
    return "Press ADJUST to aim with the new value.";
}

std::string StatusAfterDrop(bool adjustOn)
{
    return adjustOn ? "The target has moved: press ADJUST to aim again."
                    : "The target has moved: press RESET to aim again.";
}

std::string StatusInFlight(bool slow)
{
    return slow ? "The arrow is in flight in slow motion: P pauses it, S brings back real time."
                : "The arrow is in flight: P pauses it, S slows it down.";
}

std::string StatusPaused(bool slow)
{
    return slow ? "Paused in slow motion: P resumes, . steps." : "Paused: P resumes, . steps.";
}

std::string StatusPace(bool slow, const std::string& next)
{
    return (slow ? "Slow motion: flights run at a quarter of real time. "
                 : "Real time: flights run at their own pace. ")
        + next;
}

std::string StatusAfterFlight(
    const SceneState& s, const FlightProgress& progress, const std::string& next)
{
    const std::string time
        = FormatFixed(s.StepCount * static_cast<double>(s.TimeStep) * SecondsPerTimeUnit, 2) + " s";
    const std::string highest = Metres(s, progress.HighestY);
    const std::string highestPoint
        = highest.empty() ? std::string() : ", highest point " + highest + " m";
    if (s.Hit)
        return "Hit after " + time + highestPoint + ". " + next;
    const std::string x = Metres(s, s.HeadX);
    if (x.empty() || Metres(s, s.HeadY).empty())
        return "Missed: the arrow flew out of reach after " + time + ". " + next;
    std::string how = PassedTarget(s, progress);
    if (how.empty() && !progress.PassedTarget && progress.AwayFromTarget)
        how = "flew away from the target and ";
    if (s.HeadY < 0) {
        const std::string shortBy = Metres(s, std::abs(s.TargetX - s.HeadX));
        if (how.empty() && !progress.PassedTarget && !shortBy.empty())
            how = "came down " + shortBy + " m short of the target, at ";
        else
            how += "came down at ";
    } else if (s.HeadX >= 2.0f * s.CanvasWidth) {
        how += "left the field at ";
    } else {
        how += "was still flying at ";
    }
    return "Missed: the arrow " + how + x + " m after " + time + highestPoint + ". " + next;
}

std::string StatusGeometry(const SceneState& s)
{
    constexpr std::array<const char*, 5> names { "horizontal", "vertical", "drop", "aim line",
        "direct" };
    std::string sentence = "Construction:";
    for (int i = 0; i < 5; ++i) {
        sentence += std::string(i == 0 ? " " : ", ") + names.at(i) + " ";
        sentence += SideShowable(s, i) ? SideCaption(s, i) + " m" : std::string("out of reach");
    }
    return sentence + ".";
}

std::string StatusDemonstration()
{
    return "Problem 1 is worked out step by step at the top of the picture.";
}

std::string StatusAfterDemonstration(bool adjustOn, const std::string& next)
{
    if (adjustOn)
        return "To try the speed V, type it in the speed field and press ADJUST.";
    return next;
}
