// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/LabCommands.h"

#include "scene/Lab.h"

// Gravity and air only change s.Physics and the status line; nothing is drawn again here.
void GravityClick(SceneState& s, MainView& v, World world)
{
    SetWorld(s.Physics, world);
    v.SetStatus(Say(Msg::LabGravityIs, { WorldName(world) }));
}

void AirResistanceClick(SceneState& s, MainView& v, bool on)
{
    s.Physics.AirResistance = on;
    v.SetStatus(Say(on ? Msg::LabAirOn : Msg::LabAirOff));
}
