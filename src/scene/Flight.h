// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"

#include <cstdint>
#include <limits>

// One integration step of dt under gravity: x moves uniformly, y by the mean of the old and
// new vertical velocity (exact for constant gravity), vy loses 9.8 * dt, and the arrow is
// laid along the direction of motion with its tail arrowLength behind the head.
void FlightStep(float& x, float& y, double& vx, double& vy, float& headX, float& headY,
    float& tailX, float& tailY, float dt, float arrowLength);

// The bookkeeping of one flight, between the steps that the window layer draws.
struct FlightProgress {
    std::int16_t TrailCount = 0; // samples recorded in TrailX/TrailY
    float HighestY = -std::numeric_limits<float>::infinity(); // of the head after each step
};

// Starts a flight: no steps yet, the after-shot pose, no hit.
void BeginFlight(SceneState& s, FlightProgress& progress);

// Moves the arrow by one step from the state's head and velocity.
void StepArrow(SceneState& s);

// After the step has been drawn: records a trail sample after the first step and then every
// fifth one (as long as the trail has room), notes the highest point, and counts the step.
void RecordStep(SceneState& s, FlightProgress& progress);

// True when the head has come within the target's radius of its centre.
bool HeadHitsTarget(const SceneState& s);

// True while the flight goes on: the head is above the ground, short of twice the canvas
// width and within the range of floats, and the step counter has room for another step.
bool FlightGoesOn(const SceneState& s);
