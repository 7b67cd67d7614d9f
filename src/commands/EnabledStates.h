// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <array>
#include <cstdint>

// The buttons and menu items of the main window, by their layout names.
enum class Control : std::uint8_t {
    Command1, // RESET
    Command4, // ADJUST
    Command2, // SHOOT
    Command3, // QUIT
    Problem, // menu "Problems   "
    Solution, // menu "Solutions   "
    Geometry,
    Motion, // Initial Velocity (Problem 1)
    BestAngle, // Best Angle (Problem 2)
    Angle, // Possible Angles (Problem 3)
    VelocityDiagram,
};

inline constexpr std::array<Control, 11> AllControls { Control::Command1, Control::Command4,
    Control::Command2, Control::Command3, Control::Problem, Control::Solution, Control::Geometry,
    Control::Motion, Control::BestAngle, Control::Angle, Control::VelocityDiagram };

// Which controls are enabled. RESET, QUIT and the Problems and Solutions menus always are;
// the others change with the events below and nowhere else.
struct EnabledStates {
    bool Command4 = false; // ADJUST
    bool Command2 = false; // SHOOT
    bool Geometry = false;
    bool Motion = false;
    bool BestAngle = false;
    bool Angle = false;
    bool VelocityDiagram = true;

    bool Of(Control control) const;
    friend bool operator==(const EnabledStates&, const EnabledStates&) = default;
};

// The normal cycle is RESET, ADJUST (as often as wanted), SHOOT, RESET: after a shot only
// RESET leads on. Each function gives the states after its event from those before it.
EnabledStates AtStartUp();
// LockSolutions: SHOOT and the four solution items withdrawn.
EnabledStates SolutionsLocked(EnabledStates before);
// RESET: ADJUST and the velocity diagram on, SHOOT and the solutions withdrawn.
EnabledStates AfterReset(EnabledStates before);
// ADJUST: SHOOT and Geometry on; the three problems too once the construction was chosen.
EnabledStates AfterAdjust(EnabledStates before, bool geometryOn);
// SHOOT, as the flight begins: everything but RESET and QUIT withdrawn.
EnabledStates AtShoot(EnabledStates before);
// The flight has returned: SHOOT off, whatever the events handled meanwhile did.
EnabledStates AfterFlight(EnabledStates before);
// An edit of either input: SHOOT off until ADJUST confirms the value.
EnabledStates AfterEdit(EnabledStates before);
// The Geometry menu item: the three problems on.
EnabledStates AfterGeometry(EnabledStates before);
// A target dropped after a drag: SHOOT and the solutions withdrawn, since the aim and the
// construction no longer fit the target.
EnabledStates AfterDrop(EnabledStates before);
// The velocity diagram and the end of the Problem 1 demonstration change nothing.
EnabledStates AfterVelocityDiagram(EnabledStates before);
EnabledStates AfterDemonstration(EnabledStates before);
