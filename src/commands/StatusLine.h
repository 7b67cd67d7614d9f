// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/Flight.h"
#include "scene/SceneState.h"

#include <cstdint>
#include <string>

// The moments that the status line tells of: the events of the enabled-state rules, and the
// pace of a flight.
enum class Moment : std::uint8_t {
    StartUp,
    Reset,
    Adjust,
    Edit, // told only while ADJUST is enabled
    Drop,
    Flight, // running or paused, as the pace says
    Landed, // a flight has ended
    PaceChanged,
    Geometry,
    Demonstration, // Problem 1 begins
    DemonstrationEnd,
    VelocityDiagram,
};

// The sentence for a moment, worked out from the state, the inputs, the pace and the enabled
// states as the event has left them; so it names only what can be used now. The scene is
// needed by Adjust, Landed, Geometry and VelocityDiagram, the flight's bookkeeping by Landed;
// given to Flight while paused, the sentence tells the head's time, place and velocity.
std::string StatusOf(Moment moment, MainView& v, const SceneState* s = nullptr,
    const FlightProgress* flight = nullptr);

// Puts that sentence on the status line.
void TellStatus(MainView& v, Moment moment, const SceneState* s = nullptr,
    const FlightProgress* flight = nullptr);
