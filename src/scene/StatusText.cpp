// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/StatusText.h"

#include "scene/Lab.h"
#include "scene/Messages.h"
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

// The field's text as the sentence quotes it (the sentence has the quotation marks).
std::string Quoted(std::string_view text)
{
    if (text.size() <= LongestQuoted)
        return std::string(text);
    return std::string(text.substr(0, LongestQuoted)) + "...";
}

// How a field's text was read, when it is not wholly a number; a sentence and a blank.
std::string Reading(const Message& readAs, const Message& tooLarge, std::string_view text)
{
    if (ReadsWhole(text))
        return {};
    const auto value = static_cast<float>(ToNumber(text));
    // The field shows the language's decimal sign; the core reads a period.
    const std::string shown = Decimal(Quoted(text));
    return (std::isfinite(value) ? Say(readAs, { shown, Decimal(FormatGeneral(value)) })
                                 : Say(tooLarge, { shown }))
        + " ";
}

} // namespace

std::string NextStep(bool shootOn, bool adjustOn, bool begun)
{
    if (shootOn)
        return Say(Msg::NextShoot);
    if (adjustOn)
        return Say(Msg::NextAdjust);
    return Say(begun ? Msg::NextResetGoOn : Msg::NextResetBegin);
}

std::string StatusAtStart()
{
    return NextStep(false, false, false);
}

std::string StatusAfterReset()
{
    return Say(Msg::AfterReset);
}

std::string StatusAfterAdjust(
    std::string_view angleText, std::string_view speedText, bool problemsOn)
{
    return Reading(Msg::AngleReadAs, Msg::AngleReadTooLarge, angleText)
        + Reading(Msg::SpeedReadAs, Msg::SpeedReadTooLarge, speedText)
        + Say(problemsOn ? Msg::AfterAdjust : Msg::AfterAdjustGeometryFirst);
}

std::string StatusAfterEdit()
{
    return Say(Msg::AfterEdit);
}

std::string StatusAfterDrop(bool adjustOn)
{
    return Say(adjustOn ? Msg::DroppedAdjust : Msg::DroppedReset);
}

std::string StatusInFlight(bool slow)
{
    return Say(slow ? Msg::InFlightSlow : Msg::InFlight);
}

std::string StatusPaused(bool slow)
{
    return Say(slow ? Msg::PausedSlow : Msg::Paused);
}

std::string StatusPace(bool slow, const std::string& next)
{
    return Say(slow ? Msg::PaceSlow : Msg::PaceReal) + " " + next;
}

namespace {

// Where the flight of a missed shot ended, and how it went past the target's distance.
enum Ending : std::size_t { EndCameDown, EndLeftField, EndStillFlying };
enum Passing : std::size_t { PassNone, PassLevel, PassBelow, PassAbove, PassAway };

// The sentence of a missed shot, whole for each ending and each passing, so that a translation
// orders each as it likes.
constexpr std::array<std::array<const Message*, 5>, 3> MissSentences { {
    { &Msg::MissCameDown, &Msg::MissCameDownLevel, &Msg::MissCameDownBelow, &Msg::MissCameDownAbove,
        &Msg::MissCameDownAway },
    { &Msg::MissLeftField, &Msg::MissLeftFieldLevel, &Msg::MissLeftFieldBelow,
        &Msg::MissLeftFieldAbove, &Msg::MissLeftFieldAway },
    { &Msg::MissStillFlying, &Msg::MissStillFlyingLevel, &Msg::MissStillFlyingBelow,
        &Msg::MissStillFlyingAbove, &Msg::MissStillFlyingAway },
} };

// The sentence of how the flight ended, without the highest point.
std::string HowItMissed(const SceneState& s, const FlightProgress& progress,
    const std::string& time, const std::string& x)
{
    // By how much it passed over or under the target; unsaid when that cannot be written.
    std::string by;
    Passing passing = PassNone;
    if (progress.PassedTarget) {
        by = Metres(s, std::abs(progress.PassedAbove));
        if (by == "0.00")
            passing = PassLevel;
        else if (!by.empty())
            passing = progress.PassedAbove < 0 ? PassBelow : PassAbove;
    } else if (progress.AwayFromTarget) {
        passing = PassAway;
    }
    Ending ending = EndStillFlying;
    if (s.HeadY < 0) {
        const std::string shortBy = Metres(s, std::abs(s.TargetX - s.HeadX));
        if (passing == PassNone && !progress.PassedTarget && !shortBy.empty())
            return Say(Msg::MissShort, { Decimal(shortBy), x, time });
        ending = EndCameDown;
    } else if (s.HeadX >= 2.0f * s.CanvasWidth) {
        ending = EndLeftField;
    }
    const Message& sentence = *MissSentences.at(ending).at(passing);
    if (passing == PassBelow || passing == PassAbove)
        return Say(sentence, { Decimal(by), x, time });
    return Say(sentence, { x, time });
}

std::string HowTheFlightEnded(
    const SceneState& s, const FlightProgress& progress, const std::string& next)
{
    const std::string time = Decimal(
        FormatFixed(s.StepCount * static_cast<double>(s.TimeStep) * SecondsPerTimeUnit, 2));
    const std::string highest = Metres(s, progress.HighestY);
    if (s.Hit) {
        return (highest.empty() ? Say(Msg::Hit, { time })
                                : Say(Msg::HitHighest, { time, Decimal(highest) }))
            + " " + next;
    }
    const std::string x = Metres(s, s.HeadX);
    if (x.empty() || Metres(s, s.HeadY).empty())
        return Say(Msg::MissOutOfReach, { time }) + " " + next;
    std::string said = HowItMissed(s, progress, time, Decimal(x));
    if (!highest.empty())
        said += " " + Say(Msg::HighestPoint, { Decimal(highest) });
    return said + " " + next;
}

} // namespace

std::string StatusAfterFlight(
    const SceneState& s, const FlightProgress& progress, const std::string& next)
{
    // The Lab's settings, when they are not the lesson's, come first: the numbers hold there.
    std::string lab;
    if (s.Physics.On != World::Earth)
        lab += Say(Msg::LabGravityIs, { WorldName(s.Physics.On) }) + " ";
    if (s.Physics.AirResistance)
        lab += Say(Msg::LabShotInAir) + " ";
    return lab + HowTheFlightEnded(s, progress, next);
}

std::string StatusGeometry(const SceneState& s)
{
    std::array<std::string, 5> lengths;
    for (int i = 0; i < 5; ++i) {
        lengths.at(i) = SideShowable(s, i) ? Say(Msg::LengthMetres, { SideCaption(s, i) })
                                           : Say(Msg::OutOfReach);
    }
    return Say(Msg::Construction, { lengths[0], lengths[1], lengths[2], lengths[3], lengths[4] });
}

std::string StatusDemonstration()
{
    return Say(Msg::Demonstration);
}

std::string StatusAfterDemonstration(bool adjustOn, const std::string& next)
{
    if (adjustOn)
        return Say(Msg::AfterDemonstration);
    return next;
}
