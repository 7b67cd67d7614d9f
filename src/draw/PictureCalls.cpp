// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/PictureCalls.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

void Mix(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

} // namespace

std::size_t PictureCalls::Hash::operator()(const Made& made) const
{
    // Equal floats hash alike, 0 and -0 too.
    const std::hash<float> number;
    const DrawCall& c = made.Call;
    std::size_t seed = static_cast<std::size_t>(c.What);
    for (float a : c.Args)
        Mix(seed, number(a));
    for (float a : made.Scale)
        Mix(seed, number(a));
    Mix(seed, (std::size_t(c.Colour.r) << 16) | (std::size_t(c.Colour.g) << 8) | c.Colour.b);
    const CanvasSettings& s = c.Settings;
    Mix(seed, static_cast<std::size_t>(s.PenWidth));
    Mix(seed, (static_cast<std::size_t>(s.DashStyle) << 1) | static_cast<std::size_t>(s.FillMode));
    Mix(seed,
        (std::size_t(s.FillColor.r) << 16) | (std::size_t(s.FillColor.g) << 8) | s.FillColor.b);
    return seed;
}

void PictureCalls::Clear()
{
    made_.clear();
    live_.clear();
    last_.clear();
    whole_ = true;
}

void PictureCalls::Add(const DrawCall& call, const Corners& scale)
{
    const auto isNaN = [](float a) { return std::isnan(a); };
    if (!whole_ || std::any_of(call.Args.begin(), call.Args.end(), isNaN)
        || std::any_of(scale.begin(), scale.end(), isNaN))
        return;
    Made made { call, scale };
    const auto [at, fresh] = last_.try_emplace(made, made_.size());
    if (!fresh) {
        live_[at->second] = false;
        at->second = made_.size();
    }
    made_.push_back(made);
    live_.push_back(true);
    if (last_.size() > MaxCalls) {
        Clear();
        whole_ = false;
        return;
    }
    // The copies left behind are swept out once they are as many as the calls kept.
    if (made_.size() >= 64 && made_.size() > 2 * last_.size())
        Compact();
}

std::vector<PictureCalls::Made> PictureCalls::Calls() const
{
    std::vector<Made> calls;
    calls.reserve(last_.size());
    for (std::size_t i = 0; i < made_.size(); ++i) {
        if (live_[i])
            calls.push_back(made_[i]);
    }
    return calls;
}

void PictureCalls::Compact()
{
    std::vector<Made> kept = Calls();
    made_ = std::move(kept);
    live_.assign(made_.size(), true);
    for (std::size_t i = 0; i < made_.size(); ++i)
        last_[made_[i]] = i;
}
