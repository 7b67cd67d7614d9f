// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "commands/TargetDrag.h"
#include "support/FakeView.h"
#include "support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Window {
    RecordingCanvas canvas;
    FakeView view { canvas };
    SceneState s;

    Window() { StartScene(s, view, 9615, 8175); }
    void Aim()
    {
        Command1Click(s, view);
        Command4Click(s, view);
    }
    // The heads of a whole shot, one per step.
    std::vector<std::pair<float, float>> Shoot()
    {
        std::vector<std::pair<float, float>> heads;
        const std::function<void()> before = view.onFlightStep;
        view.onFlightStep = [&] {
            heads.emplace_back(s.HeadX, s.HeadY);
            if (before)
                before();
        };
        Command2Click(s, view);
        view.onFlightStep = before;
        heads.emplace_back(s.HeadX, s.HeadY);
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
    w.view.onFlightStep = [&] {
        if (w.view.flightSteps == 30)
            PauseKey(w.view);
    };
    int waits = 0;
    w.view.onEvents = [&] {
        ++waits;
        Command1Click(w.s, w.view);
    };
    Command2Click(w.s, w.view);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(w.view.actions.Depth(), std::size_t(0));
    EXPECT_FALSE(w.view.actions.NextWake());
    EXPECT_FLOAT_EQ(w.s.HeadX, 1105.0f);
    EXPECT_FLOAT_EQ(w.s.HeadY, 1125.0f);
    EXPECT_TRUE(w.view.enabled.Command4); // RESET offered ADJUST again
    EXPECT_EQ(w.view.status, "Type an angle and a speed, then press ADJUST.");
    EXPECT_FALSE(w.view.pace.Paused);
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
        EXPECT_EQ(w.view.focus, std::optional(Control::Command2)); // ADJUST gave SHOOT the focus
        if (row.event == "SHOOT") {
            w.Shoot();
        } else if (row.event == "drop") {
            Picture1MouseDown(w.s, w.view, w.s.TargetX, w.s.TargetY);
            Picture1MouseUp(w.s, w.view, 5000, 2000);
        } else {
            Command1Click(w.s, w.view);
        }
        EXPECT_EQ(w.view.focus, std::optional(row.focus));
        // On its way the focus never stopped on QUIT, where a screen reader would have named it.
        EXPECT_TRUE(std::find(w.view.focused.begin(), w.view.focused.end(), Control::Command3)
            == w.view.focused.end());
    }
}

TEST(Keyboard, enterInAFieldAims)
{
    Window w;
    Text1Enter(w.s, w.view); // ADJUST is not offered before RESET
    EXPECT_FALSE(w.view.enabled.Command2);
    Command1Click(w.s, w.view);
    w.view.angleText = "30";
    Text1Enter(w.s, w.view);
    EXPECT_TRUE(w.view.enabled.Command2);
    EXPECT_EQ(w.view.focus, std::optional(Control::Command2));
    EXPECT_LT(std::abs(w.s.AngleRad - 30 * 3.14159 / 180), 1e-12);
}

// From the start place (60 m, 22 m) to 80 m, 50 m: 40 steps right and 56 up, exactly.
TEST(Keyboard, arrowKeysMoveTheTargetExactly)
{
    Window w;
    w.Aim();
    for (int i = 0; i < 40; ++i)
        Picture1KeyMove(w.s, w.view, 50, 0);
    for (int i = 0; i < 55; ++i)
        Picture1KeyMove(w.s, w.view, 0, 50);
    for (int i = 0; i < 10; ++i)
        Picture1KeyMove(w.s, w.view, 0, 5);
    EXPECT_FLOAT_EQ(w.s.TargetX, 8000.0f);
    EXPECT_FLOAT_EQ(w.s.TargetY, 5000.0f);
    EXPECT_EQ(w.view.Of(Readout::Label4).caption, "80.00  50.00");
    EXPECT_FALSE(w.view.Of(Readout::Label8).visible);
    EXPECT_FALSE(w.s.Dragging);
    EXPECT_FALSE(w.view.enabled.Command2); // each press is a drop
    EXPECT_EQ(w.view.status, "The target has moved: press ADJUST to aim again.");
}

TEST(Keyboard, pauseAndStepKeepThePath)
{
    Window plain;
    plain.Aim();
    const auto unpaused = plain.Shoot();

    Window w;
    w.Aim();
    int paused = 0;
    w.view.onFlightStep = [&] {
        if (w.view.flightSteps == 20) {
            PauseKey(w.view);
            EXPECT_EQ(w.view.status, "Paused: P resumes, . steps.");
        }
    };
    // While paused: three single steps, a second pause key to resume.
    w.view.onEvents = [&] {
        ++paused;
        if (paused <= 3)
            StepKey(w.view);
        else
            PauseKey(w.view);
    };
    const auto stepped = w.Shoot();

    EXPECT_EQ(paused, 4);
    EXPECT_EQ(stepped.size(), unpaused.size());
    EXPECT_TRUE(stepped == unpaused);
    EXPECT_FALSE(w.view.pace.Paused);
    EXPECT_EQ(w.view.status, plain.view.status);
}

TEST(Keyboard, statusLineFollowsTheCommands)
{
    Window w;
    EXPECT_EQ(w.view.status, "Press RESET to begin.");
    Command1Click(w.s, w.view);
    EXPECT_EQ(w.view.status, "Type an angle and a speed, then press ADJUST.");
    w.view.speedText = "2O";
    Command4Click(w.s, w.view);
    EXPECT_EQ(w.view.status,
        "The speed field reads \"2O\" as 2 m/s. Press SHOOT to fire, or open Solutions and "
        "choose Geometry first.");
    w.view.speedText = "20";
    Command4Click(w.s, w.view);
    w.Shoot();
    EXPECT_EQ(w.view.status,
        "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m "
        "after 3.54 s, highest point 21.45 m. Press RESET to go on.");
}
