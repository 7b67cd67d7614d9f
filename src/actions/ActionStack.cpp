// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "actions/ActionStack.h"

#include <algorithm>
#include <utility>

namespace {

// Every WaitMs is measured in whole ticks of this length, counted from the grid the action keeps.
constexpr std::chrono::milliseconds Tick { 10 };

} // namespace

bool ActionStack::Wait::await_ready()
{
    // An action that is cut short never suspends. A condition that already holds lets the action
    // go on without stopping.
    if (stack_.entries_.at(stack_.running_).CutShort)
        return true;
    return what_ == Waiting::Condition && ready_();
}

void ActionStack::Wait::await_suspend(std::coroutine_handle<> waiting)
{
    // The wait is recorded on the entry that is running. ready_ is moved out, so each Wait object
    // is awaited once. The serial tells this wait apart from every earlier one.
    Entry& e = stack_.entries_.at(stack_.running_);
    e.ResumeAt = waiting;
    e.What = what_;
    e.Ms = ms_;
    e.Moment = moment_;
    e.Ready = std::move(ready_);
    e.Serial = ++stack_.waits_;
}

bool ActionStack::Wait::await_resume() const
{
    return !stack_.entries_.at(stack_.running_).CutShort;
}

ActionStack::Wait ActionStack::WaitMs(std::int16_t ms)
{
    Wait wait(*this, Waiting::Ms);
    wait.ms_ = ms;
    const TimePoint now = Now();
    TimePoint from = now;
    // When no action runs, as in a call before Start, the count starts from now.
    if (running_ < entries_.size()) {
        if (const std::optional<TimePoint> grid = entries_[running_].Grid)
            from = std::max(*grid, now - CatchUpLimit);
    }
    // The pause rounds down to whole ticks and adds one. With ms = 20 that is 20/10 + 1 = 3 ticks,
    // or 30 ms from the start point; with ms = 25 it is also 30 ms. A negative ms is clamped to 0
    // and gives one tick.
    wait.moment_ = from + Tick * (std::max<std::int16_t>(ms, 0) / Tick.count() + 1);
    return wait;
}

ActionStack::Wait ActionStack::WaitUntil(TimePoint moment)
{
    Wait wait(*this, Waiting::Moment);
    wait.moment_ = moment;
    return wait;
}

void ActionStack::DoneAt(TimePoint moment)
{
    if (running_ < entries_.size())
        entries_[running_].Grid = moment;
}

ActionStack::Wait ActionStack::WaitFor(std::function<bool()> ready)
{
    Wait wait(*this, Waiting::Condition);
    wait.ready_ = std::move(ready);
    return wait;
}

void ActionStack::Start(Task<void> action, int kind)
{
    // The action below is now covered, so RunTop drops its grid when it next goes on.
    if (!entries_.empty())
        entries_.back().Covered = true;
    entries_.emplace_back(std::move(action), kind);
    deepest_ = std::max(deepest_, entries_.size());
    RunTop();
    Notify();
}

bool ActionStack::Running(int kind) const
{
    return std::any_of(
        entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.Kind == kind; });
}

bool ActionStack::End(int kind)
{
    const auto found = std::find_if(
        entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.Kind == kind; });
    if (found == entries_.end())
        return false;
    // Every entry from the first one of this kind up to the top is cut short.
    const auto from = static_cast<std::size_t>(found - entries_.begin());
    for (std::size_t i = from; i < entries_.size(); ++i)
        entries_[i].CutShort = true;
    // Top down, as nested handlers returned: each cut-short action runs to its end at once.
    while (entries_.size() > from && RunTop()) { }
    Notify();
    return true;
}

void ActionStack::EndAll()
{
    // The front entry's kind is found at index 0, so End cuts short every entry.
    if (!entries_.empty())
        End(entries_.front().Kind);
}

bool ActionStack::Due(const Entry& e) const
{
    if (e.CutShort)
        return true;
    switch (e.What) {
    case Waiting::Nothing:
        return true;
    case Waiting::Ms:
    case Waiting::Moment:
        return e.Moment <= Now();
    case Waiting::Condition:
        return e.Ready && e.Ready();
    }
    return true;
}

std::optional<ActionStack::TimePoint> ActionStack::NextWake() const
{
    if (entries_.empty())
        return std::nullopt;
    const Entry& top = entries_.back();
    // A cut-short action, or one between waits, is due at once.
    if (top.CutShort || top.What == Waiting::Nothing)
        return Now();
    if (top.What == Waiting::Condition)
        return top.Ready && top.Ready() ? std::optional(Now()) : std::nullopt;
    return top.Moment;
}

void ActionStack::Resume()
{
    if (!entries_.empty() && Due(entries_.back()))
        RunTop();
    Notify();
}

void ActionStack::Poke()
{
    Notify();
}

ActionStack::Waiting ActionStack::TopWaits() const
{
    return entries_.empty() ? Waiting::Nothing : entries_.back().What;
}

std::int16_t ActionStack::TopWaitMs() const
{
    return entries_.empty() ? 0 : entries_.back().Ms;
}

std::uint64_t ActionStack::TopWaitSerial() const
{
    return entries_.empty() ? 0 : entries_.back().Serial;
}

bool ActionStack::RunTop()
{
    // running_ must point at the top entry before it resumes, because the Wait methods reach their
    // entry through it.
    running_ = entries_.size() - 1;
    Entry& top = entries_.back();
    const std::coroutine_handle<> next = std::exchange(top.ResumeAt, {});
    // Asked again while it runs (from inside one of its own steps): it goes on where it is.
    if (!next)
        return false;
    const bool timed = top.What == Waiting::Ms || top.What == Waiting::Moment;
    // The grid is kept only when the action goes on straight from a timed wait. A covered or
    // cut-short action counts its next wait from now.
    top.Grid = timed && !top.Covered && !top.CutShort ? std::optional(top.Moment) : std::nullopt;
    top.Covered = false;
    top.What = Waiting::Nothing;
    top.Ready = nullptr;
    task_detail::RunHandingOver(next);
    // Finished actions are popped. The entry below is not resumed here; it goes on at a later
    // Resume, or in End's loop.
    while (!entries_.empty() && entries_.back().Root.Done())
        entries_.pop_back();
    return true;
}

void ActionStack::Notify()
{
    if (WakeChanged)
        WakeChanged();
}
