// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "ui/EventPump.h"

#include <QObject>

#include <functional>
#include <vector>

// An accelerated clock for the timed wait: while it runs it fires one tick per pass of the
// event loop (each tick posts the next), so waits count their ticks without real time
// passing and a test knows at which tick a wait ended.
class PostedTicks {
public:
    explicit PostedTicks(EventPump& pump)
        : pump_(pump)
    { }

    // The switch to give the pump in place of its own clock.
    EventPump::TickSwitch Switch()
    {
        return [this](bool run) { Run(run); };
    }

    int Fired() const { return fired_; }
    // Every start (true) and stop (false) the pump asked for, in order.
    std::vector<bool> Switches;
    // Called after each tick with the number of ticks fired so far.
    std::function<void(int tick)> OnTick;

private:
    void Run(bool run)
    {
        Switches.push_back(run);
        running_ = run;
        ++generation_;
        if (run)
            Post(generation_);
    }

    void Post(int generation)
    {
        QMetaObject::invokeMethod(
            &context_,
            [this, generation] {
                if (!running_ || generation != generation_)
                    return;
                // The next tick is posted first: a handler that waits inside OnTick still
                // sees the clock going.
                Post(generation);
                ++fired_;
                pump_.OnTick();
                if (OnTick)
                    OnTick(fired_);
            },
            Qt::QueuedConnection);
    }

    EventPump& pump_;
    QObject context_;
    bool running_ = false;
    int generation_ = 0;
    int fired_ = 0;
};
