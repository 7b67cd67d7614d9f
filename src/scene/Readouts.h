// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"

#include <string>

// The coordinate read-outs of the main window, in metres. Positions are scene units.

// Label2, the arrow head: each coordinate in plain general form, two blanks between
// ("11.05  11.25" at home).
std::string HeadReadout(const SceneState& s);
// Label2 during and after a flight: the head's place with two decimals each ("0.00"), two
// blanks between ("61.11  -0.04"); "out of reach" for a place that is no number or lies more
// than 100 km out.
std::string FlyingHeadReadout(const SceneState& s);

// Label4 and Label8, a place of the target: x and y with the given decimals ("0.0" while it
// is dragged, "0.00" otherwise), two blanks between ("60.00  22.00").
std::string TargetReadout(const SceneState& s, float x, float y, int decimals);

// Label10, the pointer: "( x ; y )" with one decimal each ("( 12.3 ; 4.5 )").
std::string PointerReadout(const SceneState& s, float x, float y);
