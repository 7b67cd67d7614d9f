// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "actions/ActionStack.h"

#include <cstdint>

// The long actions of the main window, as the kinds that they run under on the window's
// ActionStack. Each kind runs at most once at any moment: a flight asked for during a flight
// ends the running one first, and so does the demonstration; so the stack holds at most a
// demonstration and a flight started during it.
enum class LongAction : std::uint8_t { Flight, Demonstration };

inline bool Running(const ActionStack& actions, LongAction kind)
{
    return actions.Running(static_cast<int>(kind));
}

// How flights are paced beyond their own time: paused by the teacher (one step at a time on
// request), or slowed to a quarter of real time; and whether the running flight has reached
// its celebration.
struct FlightPace {
    bool Paused = false;
    bool StepWanted = false;
    bool Slow = false;
    bool Celebrating = false;
};
