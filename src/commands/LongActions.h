// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The actions that run inside their handlers and let other handlers run nested meanwhile.
enum class LongAction : std::uint8_t { Flight, Demonstration, Celebration };

// How flights are paced beyond their own time: paused by the teacher (one step at a time on
// request), or slowed to a quarter of real time.
struct FlightPace {
    bool Paused = false;
    bool StepWanted = false;
    bool Slow = false;
};

// The long actions running now, outermost first, and how they make way for new ones.
//
// A long action asked for while one of its kind runs does not run nested inside it: the
// running one starts over instead, as the new one, and every long action nested above it
// ends at once (its waits are cut short, a flight stops before its next step). However fast
// commands come, each kind runs at most once at any moment, so the nesting stays shallow.
class LongActions {
public:
    // Never deeper than this: a flight, its celebration and a demonstration, with room to spare.
    static constexpr std::size_t MaxDepth = 4;

    // Starts an action of this kind and returns true; the caller runs it and calls End. False
    // when the caller must not run it: one of its kind runs already and has been asked to start
    // over, or the actions running now are about to make way for another.
    bool Begin(LongAction kind);
    void End();
    // For the innermost action, once it has returned: true (and the request cleared) when it
    // was asked to start over.
    bool TakeRestart();
    // True when the innermost action must end at once: it, or one it runs nested in, has been
    // asked to start over.
    bool MustStop() const;
    // True while a long action of this kind runs.
    bool Running(LongAction kind) const;

    FlightPace Pace;

    std::size_t Depth() const { return running_.size(); }
    std::size_t DeepestSoFar() const { return deepest_; }

private:
    struct Entry {
        LongAction Kind;
        bool Restart = false;
    };
    std::vector<Entry> running_;
    std::size_t deepest_ = 0;
};
