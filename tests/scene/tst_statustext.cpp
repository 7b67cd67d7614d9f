// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "scene/Number.h"
#include "scene/StatusText.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A whole shot with the start-up target, unpaced and undrawn, as the flight loop steps it.
std::string ShotSentence(const char* angle, const char* speed)
{
    // The time step is set before the aim is computed and the arrow is reset. The flight then runs
    // through BeginFlight and AdvanceFlight until AdvanceFlight reports something other than
    // Flying.
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    ComputeAim(s, angle, speed);
    ResetArrow(s);
    FlightProgress progress;
    BeginFlight(s, progress);
    // The loop body is empty; each AdvanceFlight call both moves the arrow and reports the state
    // that ends the loop.
    while (AdvanceFlight(s, progress) == FlightState::Flying) { }
    // The closing instruction is passed in and appended after the outcome.
    return StatusAfterFlight(s, progress, "Press RESET to go on.");
}

} // namespace

// The status line's sentences, character for character.

// Which texts the status line takes for numbers as they stand.
struct WholeNumbersRow {
    const char* name;
    std::string text;
    bool whole;
};

// A text reads whole only if all of it forms one number. Blanks inside, a signed exponent and a
// leading period are allowed. Empty or blank-only text, a second period, an exponent without
// digits, a lone sign, a comma and trailing letters are not.
const std::vector<WholeNumbersRow> wholeNumbersRows {
    { "decimal", "24.43", true },
    { "blanks inside", " 2 0 ", true },
    { "signed exponent", "-1.5e-3", true },
    { "leading period", ".5", true },
    { "letter O", "2O", false },
    { "empty", "", false },
    { "blanks only", "  ", false },
    { "two periods", "1.2.3", false },
    { "exponent without digits", "5e", false },
    { "sign alone", "-", false },
    { "comma", "22,5", false },
};

TEST(StatusText, wholeNumbers)
{
    for (const auto& row : wholeNumbersRows) {
        SCOPED_TRACE(row.name);
        const std::string& text = row.text;
        const bool& whole = row.whole;
        EXPECT_EQ(ReadsWhole(text), whole);
    }
}

TEST(StatusText, fixedSentences)
{
    // The two flags choose between the ADJUST and RESET wording, and between real time and slow
    // motion.
    EXPECT_EQ(StatusAtStart(), std::string("Press RESET to begin."));
    EXPECT_EQ(StatusAfterReset(), std::string("Type an angle and a speed, then press ADJUST."));
    EXPECT_EQ(
        StatusAfterDrop(true), std::string("The target has moved: press ADJUST to aim again."));
    EXPECT_EQ(
        StatusAfterDrop(false), std::string("The target has moved: press RESET to aim again."));
    EXPECT_EQ(StatusPaused(false), std::string("Paused: P resumes, . steps."));
    EXPECT_EQ(StatusPaused(true), std::string("Paused in slow motion: P resumes, . steps."));
    EXPECT_EQ(StatusInFlight(false),
        std::string("The arrow is in flight: P pauses it, S slows it down."));
    EXPECT_EQ(StatusInFlight(true),
        std::string(
            "The arrow is in flight in slow motion: P pauses it, S brings back real time."));
}

const std::string next = "Press SHOOT to fire, or open Solutions.";
struct AfterAdjustRow {
    const char* name;
    std::string angle;
    std::string speed;
    std::string sentence;
};

// A text that does not read whole gets a sentence naming what was read from its start: "2O" gives
// 2, "" gives 0, "4x5" gives 4 and "1.2.3" gives 1.2. The angle's sentence comes before the
// speed's. A quoted text longer than 16 characters is cut to 16 and ends in "...". "9e307e7" reads
// as 9e307, beyond every float, and "1e999x" as infinity, so both are called too large to use.
const std::vector<AfterAdjustRow> afterAdjustRows {
    { "both numbers", "45", "20", next },
    { "blanks and exponents are numbers too", " 4 5 ", "2e1", next },
    { "a letter O in the speed", "45", "2O", "The speed field reads \"2O\" as 2 m/s. " + next },
    { "an empty angle", "", "20", "The angle field reads \"\" as 0 degrees. " + next },
    { "both fields", "4x5", "1.2.3",
        "The angle field reads \"4x5\" as 4 degrees. The speed field reads \"1.2.3\" as 1.2 "
        "m/s. "
            + next },
    { "a long text is cut", "45", "20 metres per second, please",
        "The speed field reads \"20 metres per se...\" as 20 m/s. " + next },
    { "a number beyond every float", "9e307e7", "20",
        "The angle field reads \"9e307e7\" as a number too large to use. " + next },
    { "a number too large to use", "45", "1e999x",
        "The speed field reads \"1e999x\" as a number too large to use. " + next },
};

TEST(StatusText, afterAdjust)
{
    for (const auto& row : afterAdjustRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const std::string& speed = row.speed;
        const std::string& sentence = row.sentence;
        EXPECT_EQ(std::string(StatusAfterAdjust(angle, speed, true)), sentence);
        // Until the construction has been chosen the problems are withdrawn, and the sentence says
        // what comes first.
        std::string first = sentence;
        const std::string open = "open Solutions.";
        first.replace(first.find(open), open.size(), "open Solutions and choose Geometry first.");
        EXPECT_EQ(std::string(StatusAfterAdjust(angle, speed, false)), first);
    }
}

const std::string goOn = " Press RESET to go on.";
struct AfterFlightRow {
    const char* name;
    std::string angle;
    std::string speed;
    std::string sentence;
};

// The shown metres follow from the flight. The target stands at 60.00 m from the field's left
// edge, so landing at 42.39 m is 17.61 m short. The default shot's highest point is the head's
// 11.25 m plus 20² sin² 45° / 19.6 = 10.20 m, which gives 21.45. With no speed the arrow falls
// straight down from the head, at 11.05 m and 11.25 m high. A backward speed flies away from the
// target.
const std::vector<AfterFlightRow> afterFlightRows {
    { "the best angle hits", "51.19", "24.43", "Hit after 3.17 s, highest point 29.74 m." + goOn },
    { "the default shot passes below the target", "45", "20",
        "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s. "
        "Highest point: 21.45 m."
            + goOn },
    { "a steep shot passes above the target", "70", "30",
        "Missed: the arrow passed 12.22 m above the target and came down at 74.00 m after 6.14 s. "
        "Highest point: 51.80 m."
            + goOn },
    { "a fast flat shot passes the target and leaves the field", "5", "100",
        "Missed: the arrow passed 7.65 m below the target and left the field at 193.35 m after "
        "1.83 s. Highest point: 15.13 m."
            + goOn },
    { "a slow shot comes down short", "45", "15",
        "Missed: the arrow came down 17.61 m short of the target, at 42.39 m after 2.96 s. "
        "Highest point: 16.99 m."
            + goOn },
    { "no speed drops from home", "0", "0",
        "Missed: the arrow came down 48.95 m short of the target, at 11.05 m after 1.53 s. "
        "Highest point: 11.25 m."
            + goOn },
    { "a shot backwards flies away from the target", "45", "-10",
        "Missed: the arrow flew away from the target and came down at 4.26 m after 0.96 s. "
        "Highest point: 11.14 m."
            + goOn },
};

TEST(StatusText, afterFlight)
{
    for (const auto& row : afterFlightRows) {
        SCOPED_TRACE(row.name);
        const std::string& angle = row.angle;
        const std::string& speed = row.speed;
        const std::string& sentence = row.sentence;
        EXPECT_EQ(std::string(ShotSentence(angle.c_str(), speed.c_str())), sentence);
    }
}

// Each way a missed flight can end, with each way of going past the target, has a sentence of
// its own; the highest point follows as a sentence, unless it is out of reach. The state is
// set by hand: 0.5 m a unit, 20 steps of 0.15 (0.30 s), the field 300 units wide.
struct MissRow {
    const char* name;
    float headX;
    float headY;
    bool passed;
    float passedAbove; // units
    bool away;
    float highest; // units
    std::string sentence;
};

const float unwritable = std::numeric_limits<float>::infinity();
// With 0.5 m a unit, headX 100 is 50.00 m and highest 20 is 10.00 m. A headY below 0 means the
// arrow came down. headX 620, past the 300-unit width, means it left the field. Otherwise it was
// still flying. A passing of 0.001 units rounds to 0.00 m and is written as at the target's
// height. An infinite passing or highest point drops its clause.
const std::vector<MissRow> missRows {
    { "came down after passing at the target's height", 100, -1, true, 0.001f, false, 20,
        "Missed: the arrow passed at the target's height and came down at 50.00 m after 0.30 s. "
        "Highest point: 10.00 m." },
    { "came down, the passing too far to write", 100, -1, true, unwritable, false, 20,
        "Missed: the arrow came down at 50.00 m after 0.30 s. Highest point: 10.00 m." },
    { "came down flying away, the highest point too far to write", 100, -1, false, 0, true,
        unwritable,
        "Missed: the arrow flew away from the target and came down at 50.00 m after "
        "0.30 s." },
    { "left the field after passing above", 620, 10, true, 8, false, 20,
        "Missed: the arrow passed 4.00 m above the target and left the field at 310.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "left the field after passing at the target's height", 620, 10, true, 0, false, 20,
        "Missed: the arrow passed at the target's height and left the field at 310.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "left the field flying away", 620, 10, false, 0, true, 20,
        "Missed: the arrow flew away from the target and left the field at 310.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "still flying after passing below", 100, 10, true, -3, false, 20,
        "Missed: the arrow passed 1.50 m below the target and was still flying at 50.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "still flying after passing above", 100, 10, true, 3, false, 20,
        "Missed: the arrow passed 1.50 m above the target and was still flying at 50.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "still flying away", 100, 10, false, 0, true, 20,
        "Missed: the arrow flew away from the target and was still flying at 50.00 m after "
        "0.30 s. Highest point: 10.00 m." },
    { "still flying, the target not reached", 100, 10, false, 0, false, 20,
        "Missed: the arrow was still flying at 50.00 m after 0.30 s. Highest point: 10.00 m." },
};

TEST(StatusText, missedShots)
{
    for (const MissRow& row : missRows) {
        SCOPED_TRACE(row.name);
        SceneState s = StartState();
        s.MetresPerUnit = 0.5f;
        s.CanvasWidth = 300;
        s.TimeStep = 0.15f;
        // The time written is StepCount times TimeStep, 20 * 0.15 = 0.30 s.
        s.StepCount = 20;
        s.HeadX = row.headX;
        s.HeadY = row.headY;
        FlightProgress progress;
        progress.PassedTarget = row.passed;
        progress.PassedAbove = row.passedAbove;
        progress.AwayFromTarget = row.away;
        // Only these four fields of the progress are set; every other field keeps its default.
        progress.HighestY = row.highest;
        EXPECT_EQ(StatusAfterFlight(s, progress, "Press RESET to go on."),
            row.sentence + " Press RESET to go on.");
    }
}

struct PassingHeightRow {
    const char* name;
    double angle;
    double speed;
};

const std::vector<PassingHeightRow> passingHeightRows {
    { "the default shot, far below", 45.0, 20.0 },
    { "a steep shot, above", 70.0, 30.0 },
    { "a fast flat shot, below", 5.0, 100.0 },
};

// The height at the target's distance, interpolated between the two steps around it, is the
// parabola's there: the steps lie on it, and it bends by less than a millimetre within one.
TEST(StatusText, passingHeight)
{
    for (const auto& row : passingHeightRows) {
        SCOPED_TRACE(row.name);
        const double& angle = row.angle;
        const double& speed = row.speed;
        SceneState s = StartState();
        s.TimeStep = 0.15f;
        // std::to_string writes "45.000000" and the like, which reads whole, so the aim matches
        // the given numbers.
        ComputeAim(s, std::to_string(angle), std::to_string(speed));
        ResetArrow(s);
        const double startX = s.HeadX, startY = s.HeadY, vx = s.Vx, vy = s.Vy;
        FlightProgress progress;
        BeginFlight(s, progress);
        // The loop stops at the first step past the target, before any landing, so PassedAbove is
        // read as it was set there.
        while (FlightGoesOn(s) && !progress.PassedTarget)
            AdvanceFlight(s, progress);
        EXPECT_TRUE(progress.PassedTarget);
        // The exact passing height uses the launch position and velocity kept before the flight
        // began, and ignores the steps.
        const double t = (s.TargetX - startX) / vx;
        const double exact = startY + vy * t - Gravity / 2 * t * t - s.TargetY;
        EXPECT_TRUE(std::abs(progress.PassedAbove - exact) < 0.1) // scene units: a millimetre
            << progress.PassedAbove << " against " << exact;
    }
}

// A head beyond every float is not written as a number.
TEST(StatusText, flightOutOfReach)
{
    SceneState s = StartState();
    s.TimeStep = 0.15f;
    s.StepCount = 20;
    s.HeadX = std::numeric_limits<float>::infinity();
    FlightProgress progress;
    progress.HighestY = std::numeric_limits<float>::infinity();
    // The highest point is infinite too, so neither a position nor a highest point is written,
    // only the time.
    EXPECT_EQ(StatusAfterFlight(s, progress, "Press RESET to go on."),
        std::string("Missed: the arrow flew out of reach after 0.30 s. Press RESET to go on."));
}
