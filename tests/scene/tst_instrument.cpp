// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The flight as a measuring instrument: what a dot reads, the outcome of each shot, and the
// shot table as the clipboard and a CSV file receive it.
#include "scene/Aim.h"
#include "scene/Flight.h"
#include "scene/InstrumentText.h"
#include "scene/Number.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A shot through the lesson, and RESET after it.
struct Shooting : StartedWindow {
    void Shoot(const char* angle, const char* speed)
    {
        StartedWindow::Shoot(angle, speed);
        Press(Control::Command1);
    }
};

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by))
        parts.push_back(part);
    return parts;
}

// Each dot holds the head and velocity of the step that laid it: the flight is replayed step by
// step from the launch, and the readings are worked out from the replay.
TEST(Instrument, dotsReadTheFlightsOwnSteps)
{
    Shooting shot;
    shot.Aim("45", "20");
    const SceneState launch = shot.Scene();
    shot.Press(Control::Command2);
    const FlightTrail& trail = shot.Scene().Measure.Current;
    ASSERT_TRUE(trail.Ended);
    ASSERT_GT(trail.Dots.size(), 10U);

    SceneState replay = launch;
    ResetArrow(replay);
    FlightProgress progress;
    BeginFlight(replay, progress);
    int steps = 0;
    for (std::size_t i = 0; i < trail.Dots.size(); ++i) {
        SCOPED_TRACE("dot " + std::to_string(i));
        // The first dot after the first step, then one every fifth step.
        const int wanted = 1 + 5 * static_cast<int>(i);
        while (steps < wanted) {
            AdvanceFlight(replay, progress);
            ++steps;
        }
        const TrailDot& dot = trail.Dots[i];
        EXPECT_EQ(dot.Step, wanted);
        EXPECT_EQ(dot.X, shot.Scene().TrailX.at(i));
        EXPECT_EQ(dot.Y, shot.Scene().TrailY.at(i));
        EXPECT_EQ(dot.X, replay.HeadX);
        EXPECT_EQ(dot.Y, replay.HeadY);
        const DotReading r = ReadDot(trail, dot);
        EXPECT_NEAR(r.Time, wanted * 0.15 * 0.1, 1e-6);
        EXPECT_NEAR(r.X, replay.HeadX * 0.01, 1e-5);
        EXPECT_NEAR(r.Y, replay.HeadY * 0.01, 1e-5);
        const double vx = replay.Vx / 10, vy = replay.Vy / 10; // m/s
        EXPECT_NEAR(r.Speed, std::hypot(vx, vy), 1e-6);
        EXPECT_NEAR(r.Direction, std::atan2(vy, vx) * 180 / 3.14159, 1e-6);
    }
    // The first dot: 20 m/s less 9.8 * 0.015 s upwards, still climbing at almost 45 degrees.
    const DotReading first = ReadDot(trail, trail.Dots.front());
    EXPECT_EQ(DotText(first, 0), "t = 0.02 s   x = 11.26 m   y = 11.46 m   v = 19.9 m/s at 44.7°");
}

TEST(Instrument, readOutTexts)
{
    const DotReading r { 1.2, 27.02, 27.41, 15.3, 27.6 };
    EXPECT_EQ(DotText(r, 0), "t = 1.20 s   x = 27.02 m   y = 27.41 m   v = 15.3 m/s at 27.6°");
    EXPECT_EQ(
        DotText(r, 2), "Shot 2:   t = 1.20 s   x = 27.02 m   y = 27.41 m   v = 15.3 m/s at 27.6°");
    const DotReading down { 2.5, 40, 3.25, 18.04, -41.25 };
    EXPECT_EQ(PausedHeadText(down, false),
        "Paused at t = 2.50 s, x = 40.00 m, y = 3.25 m, v = 18.0 m/s at -41.3°: P resumes, . "
        "steps.");
    EXPECT_EQ(CursorText(down, 3, 4, 12),
        "Shot 3, dot 5 of 12: t = 2.50 s, x = 40.00 m, y = 3.25 m, v = 18.0 m/s at -41.3°.");
}

// The outcome of real shots at the start-up target (60 m, 22 m).
TEST(Instrument, outcomesOfShots)
{
    struct Row {
        const char* name;
        const char* angle;
        const char* speed;
        Outcome how;
        const char* says; // the start of the outcome's text
    };
    const std::vector<Row> rows {
        { "the best angle hits", "51.19", "24.43", Outcome::Hit, "hit" },
        { "the default shot passes low", "45", "20", Outcome::Below, "passed 20." },
        { "a steep fast shot passes high", "60", "30", Outcome::Above, "passed " },
        { "a slow shot comes down short", "45", "10", Outcome::Short, "short by " },
        { "a shot backwards flies away", "135", "20", Outcome::Away, "flew away from the target" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shooting shot;
        shot.Shoot(row.angle, row.speed);
        ASSERT_EQ(shot.Scene().Measure.Shots.size(), 1U);
        const ShotRow& r = shot.Scene().Measure.Shots.front();
        EXPECT_EQ(r.How, row.how);
        EXPECT_TRUE(OutcomeText(r).starts_with(row.says)) << OutcomeText(r);
        EXPECT_NEAR(r.Angle, ToNumber(row.angle), 1e-9);
        EXPECT_NEAR(r.Speed, ToNumber(row.speed), 1e-6);
        EXPECT_NEAR(r.TargetX, 60.0, 1e-5);
    }
}

TEST(Instrument, outcomeTexts)
{
    struct Row {
        const char* name;
        Outcome how;
        double by;
        const char* text;
    };
    const std::vector<Row> rows {
        { "hit", Outcome::Hit, 0, "hit" },
        { "above", Outcome::Above, 1.524, "passed 1.52 m above the target" },
        { "below", Outcome::Below, 0.395, "passed 0.40 m below the target" },
        { "at the target's height", Outcome::Below, 0.004, "passed at the target's height" },
        { "short", Outcome::Short, 3.1, "short by 3.10 m" },
        { "away", Outcome::Away, 0, "flew away from the target" },
        { "out of the field", Outcome::OutOfField, 0, "left the field" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShotRow r;
        r.How = row.how;
        r.By = row.by;
        EXPECT_EQ(OutcomeText(r), row.text);
    }
}

ShotRow Fixture(int number, Outcome how, double by)
{
    ShotRow r;
    r.Number = number;
    r.Angle = 45;
    r.Speed = 20.5;
    r.TargetX = 60;
    r.TargetY = 22;
    r.Time = 2.895;
    r.Highest = 21.4;
    r.How = how;
    r.By = by;
    r.EndX = 61.1234;
    r.EndY = -0.04;
    return r;
}

// Under a locale whose decimal mark is a comma, the CSV keeps periods, has no quoted field
// and ends each line with CR LF; the clipboard's text is the same table with tabs.
TEST(Instrument, tableTextUnderACommaLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::vector<ShotRow> rows { Fixture(1, Outcome::Below, 20.5), Fixture(2, Outcome::Hit, 0) };
    // The second shot was made in the Lab: on the Moon, with air resistance.
    rows[1].On = World::Moon;
    rows[1].Gravity = 1.62;
    rows[1].AirResistance = true;
    const std::string csv = ShotTableText(rows, TableFormat::Csv);
    const std::string tabs = ShotTableText(rows, TableFormat::Tabs);
    std::setlocale(LC_ALL, before.c_str());
    if (!comma)
        GTEST_LOG_(INFO) << "no de_DE.UTF-8 locale here: the table was written in " << before;

    EXPECT_EQ(csv,
        "\xEF\xBB\xBF"
        "Shot,Angle (°),Speed (m/s),Target x (m),Target y (m),Time of flight (s),"
        "Highest point (m),Outcome,End x (m),End y (m),g (m/s²),Air resistance\r\n"
        "1,45.00,20.50,60.00,22.00,2.90,21.40,passed 20.50 m below the target,61.12,-0.04,"
        "9.80,off\r\n"
        "2,45.00,20.50,60.00,22.00,2.90,21.40,hit,61.12,-0.04,1.62,on\r\n");
    EXPECT_EQ(csv.find('"'), std::string::npos);
    // The clipboard's text parses back to the same cells.
    const std::vector<std::string> lines = Split(tabs, '\n');
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(Split(lines[0], '\t'), ShotColumns());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Split(lines[i + 1], '\t'), ShotCells(rows[i]));
}

// A place out of reach leaves its cell empty rather than writing a number no one can read.
TEST(Instrument, cellsOutOfReachAreEmpty)
{
    ShotRow r = Fixture(7, Outcome::OutOfField, 0);
    r.EndX = 1e30;
    r.EndY = std::nan("");
    const std::vector<std::string> cells = ShotCells(r);
    EXPECT_EQ(cells.at(8), "");
    EXPECT_EQ(cells.at(9), "");
    EXPECT_EQ(cells.at(7), "left the field");
}

TEST(Instrument, saveFailuresAreOneSentence)
{
    struct Row {
        SaveFailure why;
        bool oldKept;
        const char* text;
    };
    const std::vector<Row> rows {
        { SaveFailure::NoRoom, false, "shots.csv was not saved: the disk is full." },
        { SaveFailure::NoPermission, false,
            "shots.csv was not saved: you may not write in that folder." },
        { SaveFailure::NoFolder, false, "shots.csv was not saved: its folder no longer exists." },
        { SaveFailure::Other, false, "shots.csv was not saved: it could not be written." },
        { SaveFailure::NoRoom, true,
            "shots.csv was not saved: the disk is full; the old shots.csv is kept as it was." },
        { SaveFailure::NoPermission, true,
            "shots.csv was not saved: you may not write in that folder; the old shots.csv is "
            "kept as it was." },
        { SaveFailure::ReadOnlyFile, true,
            "shots.csv was not saved: the old shots.csv is read-only and is kept as it was." },
        { SaveFailure::Other, true,
            "shots.csv was not saved: it could not be written; the old shots.csv is kept as it "
            "was." },
    };
    for (const Row& row : rows)
        EXPECT_EQ(SaveFailureText(row.why, "shots.csv", row.oldKept), row.text);
}

} // namespace
