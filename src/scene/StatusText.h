// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Flight.h"
#include "scene/SceneState.h"

#include <string>
#include <string_view>

// The status line of the main window: one sentence on what happened and what comes next. A
// sentence names a button or menu item only when it can be used at that moment, so the callers
// say which can.

// The next step when nothing more particular is to be said: SHOOT when it is enabled, else
// ADJUST when it is, else RESET ("to begin" before the first RESET, "to go on" after).
std::string NextStep(bool shootOn, bool adjustOn, bool begun);

std::string StatusAtStart(); // "Press RESET to begin."
std::string StatusAfterReset();
// After ADJUST: what to do next, after a sentence for each field whose text is not wholly a
// number, saying how it was read ("The speed field reads "2O" as 2 m/s."). While the problems
// are withdrawn it says that Geometry comes first.
std::string StatusAfterAdjust(
    std::string_view angleText, std::string_view speedText, bool problemsOn);
// An input edited while ADJUST is enabled: the new value needs ADJUST.
std::string StatusAfterEdit();
// A target dropped after a drag: aim again with ADJUST, or after a shot with RESET.
std::string StatusAfterDrop(bool adjustOn);
// While a flight runs, and while it is paused; slow tells the pace in force.
std::string StatusInFlight(bool slow);
std::string StatusPaused(bool slow);
// The S key outside a flight: the pace of the next flights, then the next step.
std::string StatusPace(bool slow, const std::string& next);
// A flight that has ended, from its own steps: its time, its highest point, and for a miss
// where the arrow passed the target (or how far short it came down) and where it came down or
// left the field; then the next step.
std::string StatusAfterFlight(
    const SceneState& s, const FlightProgress& progress, const std::string& next);
// The construction's five lengths, named, in one sentence ("Construction: horizontal 48.95 m,
// vertical 10.75 m, drop 38.20 m, aim line 69.23 m, direct 50.12 m.").
std::string StatusGeometry(const SceneState& s);
// While the demonstration of Problem 1 runs, and once it has shown its answer.
std::string StatusDemonstration();
std::string StatusAfterDemonstration(bool adjustOn, const std::string& next);
