// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Messages.h"
#include "scene/SceneState.h"

#include <optional>
#include <string>

// The Lab: another world's gravity and air resistance on the arrow, and the answers of the
// worked solutions found by trying shots when no formula gives them.

// ---- gravity ----

inline constexpr World Worlds[] { World::Earth, World::Moon, World::Mars, World::Jupiter };

// The world's gravity, m/s^2 (Earth's is the lesson's 9.8).
double GravityOf(World world);
// The menu's caption of the world, '&' and all: "&Earth (9.8 m/s²)".
const Message& WorldCaption(World world);
// The world's caption as a sentence names it: no '&'.
std::string WorldName(World world);
// The physics under a world's gravity; air resistance stays as it was.
void SetWorld(FlightPhysics& physics, World world);
// The g of the free-fall sums (Problem 1, the velocity diagram's time): the lesson's 9.81 on
// Earth, the world's own elsewhere.
double FreeFallGravityOf(const FlightPhysics& physics);
// The g of the flight, as the sums write it: "9.8", "1.62", "3.71", "24.79" (a decimal point).
std::string GravityText(const FlightPhysics& physics);
// The free-fall g as the sums write it: "9.81" on Earth.
std::string FreeFallGravityText(const FlightPhysics& physics);

// ---- air resistance ----

// Quadratic drag F = 1/2 rho Cd A v^2 against the motion of an arrow of ArrowMass with a shaft
// of ShaftDiameter, A = pi d^2 / 4.
inline constexpr double ArrowMass = 0.025; // kg
inline constexpr double ShaftDiameter = 0.008; // m
inline constexpr double DragCoefficient = 1.5;
inline constexpr double AirDensity = 1.2; // kg/m^3
// k of the drag's deceleration a = k v^2, per metre.
double DragPerMetre();

// ---- answers found by trying ----

// Where a shot from the state's head, aimed as ComputeAim aims at angle degrees and speed m/s,
// passes the vertical through the target under the state's physics, with the flight's own
// steps: its height there less the target's, scene units. None when it comes down, leaves the
// field or runs out of steps before it gets there.
std::optional<double> PassingHeight(const SceneState& s, double degrees, double speed);

// The two angles, degrees, at which the typed speed lands the arrow on the target, lower
// first (the same angle twice at the least speed); none when the speed does not reach it.
struct TriedAngles {
    double Low = 0, High = 0;
};
std::optional<TriedAngles> AnglesByTrying(const SceneState& s, double speed);

// The angle that reaches the target with the least speed, and that speed (m/s); none when no
// speed up to a limit far beyond an arrow's reaches it.
struct TriedBest {
    double Angle = 0, Speed = 0;
};
std::optional<TriedBest> BestAngleByTrying(const SceneState& s);
