// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"

#include <cstdint>
#include <limits>

// The arrow's head in flight and how it moves, scene units.
struct ArrowMotion {
    float X = 0, Y = 0;
    double Vx = 0, Vy = 0;
};

// One integration step of dt under the physics. In a vacuum x moves uniformly, y by the mean of
// the old and new vertical velocity (exact for constant gravity), vy loses gravity * dt. With
// air resistance the drag k v^2 against the motion (k per scene unit from the lab's arrow and
// metresPerUnit) and gravity are integrated through the step by the classical fourth-order
// Runge-Kutta scheme, which keeps the landing point within millimetres of the exact motion.
ArrowMotion FlightStep(
    const ArrowMotion& from, float dt, const FlightPhysics& physics, float metresPerUnit = 0.01f);

// The bookkeeping of one flight, between the steps that the window layer draws.
struct FlightProgress {
    std::int16_t TrailCount = 0; // samples recorded in TrailX/TrailY
    float HighestY = -std::numeric_limits<float>::infinity(); // of the head after each step
    // Where the head crossed the vertical through the target, first time only: its height
    // there less the target's height at that moment, scene units (negative: below).
    bool PassedTarget = false;
    float PassedAbove = 0;
    // The arrow set out away from the target: the target stood on the other side of the head.
    bool AwayFromTarget = false;
};

// Starts a flight: no steps yet, the after-shot pose, no hit.
void BeginFlight(SceneState& s, FlightProgress& progress);

// One step of the flight in the state, all of it: the head moves by the state's time step under
// its physics and the arrow is laid along the direction of motion, its tail ArrowLength behind
// the head (straight down at the instant it stands still); where the head passes the vertical
// through the target is noted, interpolated linearly between the head before and after the
// step that crosses it (the path bends so little within one step that the line stays within a
// millimetre of it); a trail sample is recorded after the first step and then every fifth one
// (as long as the trail has room), the highest point noted, and the step counted. Then the
// flight has hit the target (Hit set), is over, or flies on.
enum class FlightState : std::uint8_t { Flying, Hit, Over };
FlightState AdvanceFlight(SceneState& s, FlightProgress& progress);

// True when the head has come within the target's radius of its centre.
bool HeadHitsTarget(const SceneState& s);

// True while the flight goes on: the head is above the ground, short of twice the canvas
// width and within the range of floats, and the step counter has room for another step.
bool FlightGoesOn(const SceneState& s);
