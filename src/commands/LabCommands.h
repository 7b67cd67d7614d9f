// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

// The Lab menu's items: what the flights from now on are subject to, told on the status line.
// A flight under way takes the change with its next step.

// Gravity: one of the worlds.
void GravityClick(SceneState& s, MainView& v, World world);
// Air Resistance, on or off; the status line gives the drag's numbers when it goes on.
void AirResistanceClick(SceneState& s, MainView& v, bool on);
