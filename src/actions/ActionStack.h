// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "actions/Coroutine.h"
#include "actions/Task.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The long actions running now, each a procedure that stops at its waits, and the one clock
// that resumes them. Only the action on top runs: one started during another suspends the
// one below until it ends, and that one then goes on where it waited. No action runs inside
// another's handler, so however fast commands come the C++ stack never grows with them.
//
// Commands call Start, End and Poke between the steps of the actions, never from inside one:
// an action runs only while the stack resumes it.
//
// A front end drives it with one timer: whenever WakeChanged is called it arms the timer for
// NextWake (or stops it when there is none: nothing runs, or the action on top waits for a
// command), and on its timeout it calls Resume. Tests drive it with a clock of their own.
class ActionStack {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // What the action on top waits for.
    enum class Waiting : std::uint8_t {
        Nothing, // no action runs
        Ms, // a timed wait of WaitMs
        Moment, // a moment of the clock (the next step of a flight)
        Condition, // a command that lets it go on (a paused flight)
    };

    // A wait of an action; co_await gives true, or false when the action was cut short: it
    // must then end at once. Once cut short, an action's every further wait ends at once.
    class Wait {
    public:
        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiting);
        bool await_resume() const;

    private:
        friend class ActionStack;
        Wait(ActionStack& stack, Waiting what)
            : stack_(stack)
            , what_(what)
        { }
        ActionStack& stack_;
        Waiting what_;
        std::int16_t ms_ = 0;
        TimePoint moment_ {};
        std::function<bool()> ready_;
    };

    // A pause counted in 10 ms ticks: it ends at the first tick after which more than ms
    // milliseconds have been counted (WaitMs(20) at the third tick, WaitMs(0) at the first).
    // The ticks are counted from the moment the action's timed wait before it was due, when the
    // action went on straight from that wait, so that late wake-ups do not add up and the
    // action keeps to the time it started on; else (its first wait, a wait for a command, or
    // one it was held in while another action ran above it) they are counted from now. A
    // pause that is due already on that count lets the action go on at the next turn of the
    // event loop; never more than CatchUpLimit of lost time is made up.
    Wait WaitMs(std::int16_t ms);
    // Until the moment given; a moment that has passed lets the action go on at the next
    // turn of the event loop.
    Wait WaitUntil(TimePoint moment);
    // The running action has done what was due at moment, behind the wait it went on from (a
    // flight that took several steps on one wake-up): its next WaitMs counts from there.
    void DoneAt(TimePoint moment);
    // Until ready() holds: asked whenever the stack is poked after a command, with no timer
    // running meanwhile. When it holds already, the action goes on without stopping.
    Wait WaitFor(std::function<bool()> ready);

    // Runs the action on top of the ones running, at once, up to its first wait. kind says
    // what it is, for Running and End.
    void Start(Task<void> action, int kind);
    // True while an action of this kind runs (on top or suspended).
    bool Running(int kind) const;
    // Cuts short the lowest action of this kind and every action started above it: each runs
    // to its end now, its waits ending at once. False when none of the kind runs.
    bool End(int kind);
    // Cuts short every action.
    void EndAll();

    // The moment the action on top is due to go on, if it waits for one: now when it can go on
    // at once, nothing when no action runs or the one on top waits for a command.
    std::optional<TimePoint> NextWake() const;
    // Lets the action on top go on when it is due, up to its next wait or its end (and the
    // action below it, if due too, at the next call).
    void Resume();
    // A command may have let the action on top go on (a paused flight resumed or stepped).
    void Poke();

    // What the action on top waits for, the length of its timed wait, and a number that tells
    // this wait from every other.
    Waiting TopWaits() const;
    std::int16_t TopWaitMs() const;
    std::uint64_t TopWaitSerial() const;

    TimePoint Now() const { return clock_ ? clock_() : Clock::now(); }
    // How long from now until moment, in whole milliseconds rounded up so that a timer armed for
    // it never wakes before it; 0 once it has passed.
    std::chrono::milliseconds Until(TimePoint moment) const
    {
        return std::max(std::chrono::ceil<std::chrono::milliseconds>(moment - Now()),
            std::chrono::milliseconds(0));
    }
    // How far behind the wall clock an action's timed waits, and a flight's steps, may fall
    // before the time lost beyond it is given up. A wake-up that comes later than this is no
    // slow device (the slowest the page runs on wakes every 100 to 300 ms) but a stall: the
    // machine slept, a debugger held it, a browser put the page aside. Making all of it up
    // would run a flight to its end, or a demonstration through its dots, in one frame, and
    // take the steps of a minute in one go while no command is taken. One second of a flight
    // is 67 steps at real time, well under a millisecond of work.
    static constexpr std::chrono::milliseconds CatchUpLimit { 1000 };

    // Replaces the clock (a test's, or an accelerated one).
    void SetClock(std::function<TimePoint()> clock) { clock_ = std::move(clock); }

    // Called whenever NextWake may have changed.
    std::function<void()> WakeChanged;

    std::size_t Depth() const { return entries_.size(); }
    std::size_t DeepestSoFar() const { return deepest_; }

private:
    struct Entry {
        Entry(Task<void> root, int kind)
            : Root(std::move(root))
            , Kind(kind)
            , ResumeAt(Root.Handle())
        { }
        Task<void> Root;
        int Kind = 0;
        std::coroutine_handle<> ResumeAt;
        Waiting What = Waiting::Nothing;
        std::int16_t Ms = 0;
        TimePoint Moment {};
        std::function<bool()> Ready;
        bool CutShort = false;
        std::uint64_t Serial = 0;
        // The moment its last timed wait was due, while it goes on straight from it; WaitMs
        // counts from there.
        std::optional<TimePoint> Grid;
        // Another action was started above it: its next wait counts from when it goes on.
        bool Covered = false;
    };

    bool Due(const Entry& e) const;
    // Resumes the action on top; false when it runs already.
    bool RunTop();
    void Notify();

    std::vector<Entry> entries_;
    std::size_t running_ = 0; // the entry whose procedure runs now
    std::size_t deepest_ = 0;
    std::uint64_t waits_ = 0;
    std::function<TimePoint()> clock_;
};
