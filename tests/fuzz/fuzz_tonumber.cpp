// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// libFuzzer target: ToNumber must agree with the reference reading on every input.
#include "ToNumberCheck.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Long inputs only slow the regular expression down; the rules show on short ones.
    if (size > 512)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ToNumberAgrees(text))
        std::abort();
    return 0;
}
