// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The one event pump of the program and its timed wait. Long actions (the flight, the hit
// celebration, the launch-speed demonstration) run inside their handlers and call it, so other
// handlers run nested inside them.
//
// Waits count ticks of a 10 ms clock (the main window's Timer1). All waits share one tick
// count: each wait remembers the count at its start and ends once more than its time has been
// counted since, however waits nest. The clock runs while any wait is pending and stops when
// the outermost wait returns.
class EventPump {
public:
    // Starts (true) or stops (false) the clock whose ticks reach OnTick.
    using TickSwitch = std::function<void(bool run)>;
    using Clock = std::chrono::steady_clock;

    // tick is the flag that each tick raises (SceneState::Tick).
    EventPump(bool& tick, TickSwitch tickSwitch);

    // Replaces the clock, e.g. by an accelerated one that fires ticks directly.
    void SetTickSwitch(TickSwitch tickSwitch);

    // One tick of the clock.
    void OnTick();

    // Handles every pending input, paint and timer event, then returns.
    void ProcessEvents();

    // Returns at the first tick after which more than ms milliseconds have been counted:
    // WaitMs(20) at the third tick, WaitMs(0) at the first. Handles events meanwhile and sleeps
    // in the event loop between them. Returns true then, or false as soon as cutShort says so
    // after the events handled.
    bool WaitMs(std::int16_t ms, const std::function<bool()>& cutShort = {});

    // Handles events until the moment given, sleeping in the event loop between them;
    // returns at once when that moment has passed.
    void WaitUntil(Clock::time_point moment);

    // Between two steps of a flight: with paced flights (the default) each step is shown until
    // the next one is due, and events are handled meanwhile; a step that took longer is
    // followed at once. Unpaced, the events that have come are handled and the flight runs
    // on as fast as stepping and drawing allow.
    void AwaitFlightStep(Clock::time_point due);
    void SetFlightPacing(bool paced) { pacedFlights_ = paced; }
    // Handles events, sleeping in the event loop until at least one has come.
    void AwaitEvents();

    std::int64_t TickCount() const { return ticks_; }
    int PendingWaits() const { return pendingWaits_; }

private:
    bool& tick_;
    TickSwitch tickSwitch_;
    std::int64_t ticks_ = 0;
    int pendingWaits_ = 0;
    bool pacedFlights_ = true;
};
