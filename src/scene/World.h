// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <cstdint>

// The worlds whose gravity the Lab menu offers; the lesson's is Earth's.
enum class World : std::uint8_t { Earth, Moon, Mars, Jupiter };
