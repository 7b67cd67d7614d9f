// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Messages.h"

#include <array>

namespace {

#define BOWSHOT_LIST_MESSAGE(name, id, english) Msg::name,
constexpr std::array All { BOWSHOT_MESSAGES(BOWSHOT_LIST_MESSAGE) };
#undef BOWSHOT_LIST_MESSAGE

} // namespace

std::span<const Message> AllMessages()
{
    return All;
}
