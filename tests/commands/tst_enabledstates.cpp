// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"
#include "commands/EnabledStates.h"
#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Which buttons and menu items a pupil can use after a sequence of commands, given to the
// lesson as a front end gives them.

namespace {

enum class Event {
    Reset,
    Adjust,
    Shoot,
    Edit,
    Geometry,
    Motion,
    VelocityDiagram,
    Drop, // the target dragged to another place and let go
    ShootAndDropInFlight, // SHOOT, and the target dropped between two steps of the flight
    ShootAndResetInFlight, // SHOOT, and RESET between two steps of the flight
};

// The captions of the usable controls, without the menus' marks and padding, so that a
// failure reads as the window does: "RESET ADJUST QUIT Problems Solutions Velocity Diagram".
using Usable = std::set<std::string>;

std::string Caption(Control control)
{
    std::string caption;
    for (const char c : SpecOf(control).Caption.English) {
        if (c != '&')
            caption += c;
    }
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}

Usable UsableOf(const EnabledStates& states)
{
    Usable usable;
    for (Control c : AllControls) {
        if (states.Of(c))
            usable.insert(Caption(c));
    }
    return usable;
}

// The lesson at start-up with a pupil giving commands.
class Pupil {
public:
    Usable Now() { return UsableOf(w_.display.enabled); }

    void Give(Event event)
    {
        switch (event) {
        case Event::Reset:
            w_.Press(Control::Command1);
            break;
        case Event::Adjust:
            w_.Press(Control::Command4);
            break;
        case Event::Shoot:
            w_.Press(Control::Command2);
            break;
        case Event::Edit:
            w_.Type(1, "20");
            break;
        case Event::Geometry:
            w_.Press(Control::Geometry);
            break;
        case Event::Motion:
            w_.Press(Control::Motion);
            break;
        case Event::VelocityDiagram:
            w_.Press(Control::VelocityDiagram);
            break;
        case Event::Drop:
            w_.Drop(5000, 2000);
            break;
        case Event::ShootAndDropInFlight:
        case Event::ShootAndResetInFlight:
            ShootWith(event == Event::ShootAndResetInFlight ? Event::Reset : Event::Drop);
            break;
        }
    }

    // What was usable while the last flight was in the air, after its first step.
    Usable inFlight;

private:
    void ShootWith(Event meanwhile)
    {
        const int before = w_.flightSteps;
        w_.onFlightStep = [this, meanwhile, before] {
            if (w_.flightSteps == before + 2) {
                inFlight = Now();
                Give(meanwhile);
            }
        };
        w_.Press(Control::Command2);
        w_.onFlightStep = nullptr;
    }

    LessonDriver w_;
};

const Usable Always { "RESET", "QUIT", "Problems", "Solutions" };

Usable With(std::initializer_list<const char*> more)
{
    Usable usable = Always;
    usable.insert(more.begin(), more.end());
    return usable;
}

struct Sequence {
    const char* name;
    std::vector<Event> events;
    Usable usable;
};

using E = Event;

const std::vector<Sequence> Sequences {
    { "at start-up only the diagram besides RESET", {}, With({ "Velocity Diagram" }) },
    { "RESET opens ADJUST", { E::Reset }, With({ "ADJUST", "Velocity Diagram" }) },
    { "ADJUST opens SHOOT and Geometry", { E::Reset, E::Adjust },
        With({ "ADJUST", "SHOOT", "Geometry", "Velocity Diagram" }) },
    { "after a shot only RESET leads on", { E::Reset, E::Adjust, E::Shoot }, Always },
    { "RESET after a shot", { E::Reset, E::Adjust, E::Shoot, E::Reset },
        With({ "ADJUST", "Velocity Diagram" }) },
    { "an edit takes SHOOT back until ADJUST", { E::Reset, E::Adjust, E::Edit },
        With({ "ADJUST", "Geometry", "Velocity Diagram" }) },
    { "ADJUST after an edit gives SHOOT back", { E::Reset, E::Adjust, E::Edit, E::Adjust },
        With({ "ADJUST", "SHOOT", "Geometry", "Velocity Diagram" }) },
    { "Geometry opens the three problems", { E::Reset, E::Adjust, E::Geometry },
        With({ "ADJUST", "SHOOT", "Geometry", "Initial Velocity (Problem 1)",
            "Best Angle (Problem 2)", "Possible Angles (Problem 3)", "Velocity Diagram" }) },
    { "a dropped target takes the aim and the solutions back",
        { E::Reset, E::Adjust, E::Geometry, E::Drop }, With({ "ADJUST", "Velocity Diagram" }) },
    { "ADJUST after a drop brings the construction back",
        { E::Reset, E::Adjust, E::Geometry, E::Drop, E::Adjust },
        With({ "ADJUST", "SHOOT", "Geometry", "Initial Velocity (Problem 1)",
            "Best Angle (Problem 2)", "Possible Angles (Problem 3)", "Velocity Diagram" }) },
    { "ADJUST after a drop without the construction", { E::Reset, E::Adjust, E::Drop, E::Adjust },
        With({ "ADJUST", "SHOOT", "Geometry", "Velocity Diagram" }) },
    { "RESET ends the construction", { E::Reset, E::Adjust, E::Geometry, E::Reset, E::Adjust },
        With({ "ADJUST", "SHOOT", "Geometry", "Velocity Diagram" }) },
    { "a drop during the flight leaves everything withdrawn",
        { E::Reset, E::Adjust, E::ShootAndDropInFlight }, Always },
    { "RESET during the flight: SHOOT stays withdrawn when it returns",
        { E::Reset, E::Adjust, E::ShootAndResetInFlight }, With({ "ADJUST", "Velocity Diagram" }) },
    { "the velocity diagram and the demonstration change nothing",
        { E::Reset, E::Adjust, E::Geometry, E::VelocityDiagram, E::Motion },
        With({ "ADJUST", "SHOOT", "Geometry", "Initial Velocity (Problem 1)",
            "Best Angle (Problem 2)", "Possible Angles (Problem 3)", "Velocity Diagram" }) },
};

} // namespace

TEST(EnabledStates, usableAfterEachSequence)
{
    for (const Sequence& sequence : Sequences) {
        SCOPED_TRACE(sequence.name);
        Pupil pupil;
        for (Event event : sequence.events) {
            pupil.Give(event);
            // RESET, QUIT and the two menus stay usable whatever comes.
            for (const std::string& always : Always)
                EXPECT_TRUE(pupil.Now().contains(always)) << always;
        }
        EXPECT_EQ(pupil.Now(), sequence.usable);
    }
}

TEST(EnabledStates, inFlightOnlyResetQuitAndTheMenus)
{
    for (Event meanwhile : { Event::ShootAndDropInFlight, Event::ShootAndResetInFlight }) {
        Pupil pupil;
        for (Event event : { Event::Reset, Event::Adjust, Event::Geometry, meanwhile })
            pupil.Give(event);
        EXPECT_EQ(pupil.inFlight, Always);
    }
}

TEST(EnabledStates, everyControlHasARowAndAlwaysUsableOnesNoSwitch)
{
    // RESET, QUIT and the two menus have no switch: no event can take them away.
    EnabledStates off;
    off.Command4 = off.Command2 = off.Geometry = off.Motion = off.BestAngle = off.Angle
        = off.VelocityDiagram = false;
    EXPECT_EQ(UsableOf(off), Always);
    for (Control c : AllControls)
        EXPECT_EQ(SpecOf(c).Id, c);
}
