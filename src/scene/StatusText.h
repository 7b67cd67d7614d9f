// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Flight.h"
#include "scene/SceneState.h"

#include <string>
#include <string_view>

// The status line of the main window: one sentence on what happened and what comes next.

std::string StatusAtStart(); // "Press RESET to begin."
std::string StatusAfterReset();
// After ADJUST: what to do next, after a sentence for each field whose text is not wholly a
// number, saying how it was read ("The speed field reads "2O" as 2 m/s.").
std::string StatusAfterAdjust(std::string_view angleText, std::string_view speedText);
std::string StatusAfterDrop();
// A flight that has ended, from its own steps: its time, its highest point and where the
// arrow hit, came down or left the field.
std::string StatusAfterFlight(const SceneState& s, const FlightProgress& progress);
std::string StatusPaused();
