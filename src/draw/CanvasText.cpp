// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/DrawCall.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// Every text the canvas was given in this run, by number; 0 is no text. The marks, numbers and
// labels of a session are a few hundred texts at most.
struct Texts {
    std::deque<std::pair<std::string, std::string>> Kept { { {}, {} } };
    std::unordered_map<std::string, std::uint32_t> Numbers;
};

Texts& All()
{
    static Texts texts;
    return texts;
}

} // namespace

CanvasText::CanvasText(std::string_view utf8, std::string_view family)
{
    if (utf8.empty())
        return;
    Texts& all = All();
    std::string key(utf8);
    key += '\0';
    key += family;
    const auto [found, added]
        = all.Numbers.try_emplace(std::move(key), static_cast<std::uint32_t>(all.Kept.size()));
    if (added)
        all.Kept.emplace_back(std::string(utf8), std::string(family));
    id_ = found->second;
}

const std::string& CanvasText::Text() const
{
    return All().Kept[id_].first;
}

const std::string& CanvasText::Family() const
{
    return All().Kept[id_].second;
}
