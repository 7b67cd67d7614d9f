// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Window : LessonDriver {
    void Aim()
    {
        Press(Control::Command1);
        Press(Control::Command4);
    }
    // The heads of a whole shot, one per step.
    std::vector<std::pair<float, float>> Shoot()
    {
        std::vector<std::pair<float, float>> heads;
        const std::function<void()> before = onFlightStep;
        onFlightStep = [&] {
            heads.emplace_back(Scene().HeadX, Scene().HeadY);
            if (before)
                before();
        };
        Press(Control::Command2);
        onFlightStep = before;
        heads.emplace_back(Scene().HeadX, Scene().HeadY);
        return heads;
    }
};

} // namespace

// What the keyboard and the status line need of the commands: the focus never falls on QUIT
// by itself, Enter in a field aims, arrow keys move the target, a flight pauses and steps.

// RESET during a pause ends the paused flight: the arrow stands at home, no timer runs, and
// the next flight starts unpaused.
TEST(Keyboard, resetDuringAPause)
{
    Window w;
    w.Aim();
    w.onFlightStep = [&] {
        if (w.flightSteps == 30)
            w.Key(PaceKey::Pause);
    };
    int waits = 0;
    w.onEvents = [&] {
        ++waits;
        w.Press(Control::Command1);
    };
    w.Press(Control::Command2);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(w.lesson.Actions().Depth(), std::size_t(0));
    EXPECT_FALSE(w.display.wake);
    EXPECT_FLOAT_EQ(w.Scene().HeadX, 1105.0f);
    EXPECT_FLOAT_EQ(w.Scene().HeadY, 1125.0f);
    EXPECT_TRUE(w.display.enabled.Command4); // RESET offered ADJUST again
    EXPECT_EQ(w.display.status, "Type an angle and a speed, then press ADJUST.");
    EXPECT_FALSE(w.lesson.Pace().Paused);
}

struct FocusRow {
    const char* name;
    std::string event;
    Control focus;
};

TEST(Keyboard, focusMovesOnFromAWithdrawnButton)
{
    const std::vector<FocusRow> rows {
        { "SHOOT hands the focus to RESET", "SHOOT", Control::Command1 },
        { "a drop withdraws SHOOT: ADJUST next", "drop", Control::Command4 },
        { "RESET withdraws SHOOT: ADJUST next", "RESET", Control::Command4 },
    };
    for (const FocusRow& row : rows) {
        SCOPED_TRACE(row.name);
        Window w;
        w.Aim();
        EXPECT_EQ(w.display.focus, std::optional(Control::Command2)); // ADJUST gave SHOOT the focus
        if (row.event == "SHOOT") {
            w.Shoot();
        } else if (row.event == "drop") {
            w.Drop(5000, 2000);
        } else {
            w.Press(Control::Command1);
        }
        EXPECT_EQ(w.display.focus, std::optional(row.focus));
        // On its way the focus never stopped on QUIT, where a screen reader would have named it.
        EXPECT_TRUE(std::find(w.display.focused.begin(), w.display.focused.end(), Control::Command3)
            == w.display.focused.end());
    }
}

TEST(Keyboard, enterInAFieldAims)
{
    Window w;
    // ADJUST is not offered before RESET.
    w.Send(LessonEvent::Of(LessonEvent::Kind::Enter));
    EXPECT_FALSE(w.display.enabled.Command2);
    w.Press(Control::Command1);
    w.Type(0, "30");
    w.Send(LessonEvent::Of(LessonEvent::Kind::Enter));
    EXPECT_TRUE(w.display.enabled.Command2);
    EXPECT_EQ(w.display.focus, std::optional(Control::Command2));
    EXPECT_LT(std::abs(w.Scene().AngleRad - 30 * 3.14159 / 180), 1e-12);
}

// From the start place (60 m, 22 m) to 80 m, 50 m: 40 steps right and 56 up, exactly.
TEST(Keyboard, arrowKeysMoveTheTargetExactly)
{
    Window w;
    w.Aim();
    for (int i = 0; i < 40; ++i)
        w.KeyMove(50, 0);
    for (int i = 0; i < 55; ++i)
        w.KeyMove(0, 50);
    for (int i = 0; i < 10; ++i)
        w.KeyMove(0, 5);
    EXPECT_FLOAT_EQ(w.Scene().TargetX, 8000.0f);
    EXPECT_FLOAT_EQ(w.Scene().TargetY, 5000.0f);
    EXPECT_EQ(w.Label(LessonLabel::Label4).caption, "80.00  50.00");
    EXPECT_FALSE(w.Label(LessonLabel::Label8).visible);
    EXPECT_FALSE(w.Scene().Dragging);
    EXPECT_FALSE(w.display.enabled.Command2); // each press is a drop
    EXPECT_EQ(w.display.status, "The target has moved: press ADJUST to aim again.");
}

TEST(Keyboard, pauseAndStepKeepThePath)
{
    Window plain;
    plain.Aim();
    const auto unpaused = plain.Shoot();

    Window w;
    w.Aim();
    int paused = 0;
    w.onFlightStep = [&] {
        if (w.flightSteps == 20) {
            w.Key(PaceKey::Pause);
            EXPECT_EQ(w.display.status, "Paused: P resumes, . steps.");
        }
    };
    // While paused: three single steps, a second pause key to resume.
    w.onEvents = [&] {
        ++paused;
        if (paused <= 3)
            w.Key(PaceKey::Step);
        else
            w.Key(PaceKey::Pause);
    };
    const auto stepped = w.Shoot();

    EXPECT_EQ(paused, 4);
    EXPECT_EQ(stepped.size(), unpaused.size());
    EXPECT_TRUE(stepped == unpaused);
    EXPECT_FALSE(w.lesson.Pace().Paused);
    EXPECT_EQ(w.display.status, plain.display.status);
}

TEST(Keyboard, statusLineFollowsTheCommands)
{
    Window w;
    EXPECT_EQ(w.display.status, "Press RESET to begin.");
    w.Press(Control::Command1);
    EXPECT_EQ(w.display.status, "Type an angle and a speed, then press ADJUST.");
    w.Type(1, "2O");
    w.Press(Control::Command4);
    EXPECT_EQ(w.display.status,
        "The speed field reads \"2O\" as 2 m/s. Press SHOOT to fire, or open Solutions and "
        "choose Geometry first.");
    w.Type(1, "20");
    w.Press(Control::Command4);
    w.Shoot();
    EXPECT_EQ(w.display.status,
        "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m "
        "after 3.54 s. Highest point: 21.45 m. Press RESET to go on.");
}
