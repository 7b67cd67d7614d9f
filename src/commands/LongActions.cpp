// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/LongActions.h"

#include <algorithm>

// Refuses while any entry waits to restart, or at MaxDepth; a kind already running is not pushed
// again but has its entry marked to restart. deepest_ keeps the greatest depth reached.
bool LongActions::Begin(LongAction kind)
{
    if (MustStop())
        return false;
    const auto same = std::find_if(
        running_.begin(), running_.end(), [kind](const Entry& e) { return e.Kind == kind; });
    if (same != running_.end()) {
        same->Restart = true;
        return false;
    }
    if (running_.size() >= MaxDepth)
        return false;
    running_.push_back({ kind });
    deepest_ = std::max(deepest_, running_.size());
    return true;
}

void LongActions::End()
{
    if (!running_.empty())
        running_.pop_back();
}

// Takes the mark of the innermost entry only; marks further down stay, and MustStop keeps refusing
// Begin until each is taken.
bool LongActions::TakeRestart()
{
    if (running_.empty() || !running_.back().Restart)
        return false;
    running_.back().Restart = false;
    return true;
}

bool LongActions::MustStop() const
{
    return std::any_of(running_.begin(), running_.end(), [](const Entry& e) { return e.Restart; });
}

bool LongActions::Running(LongAction kind) const
{
    return std::any_of(
        running_.begin(), running_.end(), [kind](const Entry& e) { return e.Kind == kind; });
}
