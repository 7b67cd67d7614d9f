// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/PictureCalls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_set>

namespace {

using Made = PictureCalls::Made;

void Mix(std::size_t& seed, std::size_t value)
{
    // Folds value into seed. The seed's own shifted bits go in too, so the same values mixed in
    // another order give another hash.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t ColourKey(Rgb c)
{
    // Packs the three channels into one number, red highest: { 255, 0, 0 } gives 0xFF0000.
    return (std::size_t(c.r) << 16) | (std::size_t(c.g) << 8) | c.b;
}

struct HashMade {
    std::size_t operator()(const Made& made) const
    {
        // Equal floats hash alike, 0 and -0 too.
        const std::hash<float> number;
        const DrawCall& c = made.Call;
        std::size_t seed = static_cast<std::size_t>(c.What);
        for (float a : c.Args)
            Mix(seed, number(a));
        for (float a : made.Scale)
            Mix(seed, number(a));
        Mix(seed, ColourKey(c.Colour));
        const CanvasSettings& s = c.Settings;
        Mix(seed, static_cast<std::size_t>(s.PenWidth));
        Mix(seed,
            (static_cast<std::size_t>(s.DashStyle) << 1) | static_cast<std::size_t>(s.FillMode));
        Mix(seed, ColourKey(s.FillColor));
        // Only text calls mix in their words and alignment. Equality still compares every field,
        // so other calls lose nothing but hash spread.
        if (c.What == DrawCall::Op::Text) {
            Mix(seed, c.Words.Id());
            Mix(seed, static_cast<std::size_t>(c.Align));
        }
        return seed;
    }
};

// The calls that show: of equal ones the last, in their order.
std::vector<Made> LastOfEach(const std::vector<Made>& made)
{
    std::unordered_set<Made, HashMade> later;
    std::vector<Made> shown;
    // Walks from the back so the set admits the last of equal calls first. For A B A, the walk
    // keeps A and B and skips the earlier A; reversing gives B A.
    for (auto call = made.rbegin(); call != made.rend(); ++call) {
        if (later.insert(*call).second)
            shown.push_back(*call);
    }
    std::reverse(shown.begin(), shown.end());
    return shown;
}

} // namespace

void PictureCalls::Clear()
{
    made_.clear();
    sweepAt_ = FirstSweep;
    whole_ = true;
}

void PictureCalls::Add(const DrawCall& call, const Corners& scale)
{
    const auto isNaN = [](float a) { return std::isnan(a); };
    // Once a sweep has overflowed, nothing is kept until Clear resets whole_.
    if (!whole_ || std::any_of(call.Args.begin(), call.Args.end(), isNaN)
        || std::any_of(scale.begin(), scale.end(), isNaN))
        return;
    made_.push_back({ call, scale });
    if (made_.size() < sweepAt_)
        return;
    made_ = LastOfEach(made_);
    if (made_.size() > MaxCalls) {
        made_.clear();
        whole_ = false;
        return;
    }
    // The next sweep comes at twice what survived, never below FirstSweep: 1500 survivors put it
    // at 3000.
    sweepAt_ = std::max(FirstSweep, 2 * made_.size());
}

std::vector<PictureCalls::Made> PictureCalls::Calls() const
{
    // Sweeps again, since copies made after the last sweep may still be held.
    return LastOfEach(made_);
}
