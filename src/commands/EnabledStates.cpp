// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/EnabledStates.h"

#include "commands/ControlTable.h"

namespace {

// WithProblems turns on only the three problem items; Geometry and the other switches keep their
// values.
EnabledStates WithProblems(EnabledStates s)
{
    s.Motion = true;
    s.BestAngle = true;
    s.Angle = true;
    return s;
}

} // namespace

// SolutionsLocked leaves ADJUST and the velocity diagram as they were.
EnabledStates SolutionsLocked(EnabledStates s)
{
    s.Command2 = false;
    s.Geometry = false;
    s.Motion = false;
    s.BestAngle = false;
    s.Angle = false;
    return s;
}

bool EnabledStates::Of(Control control) const
{
    // A null member pointer in the control's row means the control has no switch, and so it counts
    // as enabled.
    bool EnabledStates::*const state = SpecOf(control).Enabled;
    return state ? this->*state : true;
}

EnabledStates AtStartUp()
{
    // The default states have only the velocity diagram enabled.
    return {};
}

EnabledStates AfterReset(EnabledStates before)
{
    EnabledStates s = SolutionsLocked(before);
    s.Command4 = true;
    s.VelocityDiagram = true;
    return s;
}

EnabledStates AfterAdjust(EnabledStates before, bool geometryOn)
{
    // Without the construction, the problem items keep whatever state they had before.
    EnabledStates s = geometryOn ? WithProblems(before) : before;
    s.Command2 = true;
    s.Geometry = true;
    return s;
}

EnabledStates AtShoot(EnabledStates before)
{
    EnabledStates s = SolutionsLocked(before);
    s.Command4 = false;
    s.VelocityDiagram = false;
    return s;
}

EnabledStates AfterFlight(EnabledStates before)
{
    // Only SHOOT is withdrawn here; all other switches pass through unchanged.
    before.Command2 = false;
    return before;
}

EnabledStates AfterEdit(EnabledStates before)
{
    before.Command2 = false;
    return before;
}

EnabledStates AfterGeometry(EnabledStates before)
{
    return WithProblems(before);
}

EnabledStates AfterDrop(EnabledStates before)
{
    return SolutionsLocked(before);
}

EnabledStates AfterVelocityDiagram(EnabledStates before)
{
    return before;
}

EnabledStates AfterDemonstration(EnabledStates before)
{
    return before;
}
