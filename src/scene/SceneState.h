// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"
#include "scene/World.h"

#include <array>
#include <cstdint>

// Constants that several parts of the program share.
inline constexpr double ProgramPi = 3.14159; // the program's pi for every angle conversion
inline constexpr double Gravity = 9.8; // the flight, Problem 3 and the diagram's velocity change
inline constexpr double FreeFallGravity = 9.81; // free-fall times of Problem 1 and the diagram

// What a flight is subject to: the lesson's Earth in a vacuum, unless the Lab chooses otherwise.
struct FlightPhysics {
    World On = World::Earth; // whose gravity Gravity is
    // Units per simulation time unit squared, which is metres per second squared as well.
    double Gravity = ::Gravity;
    // Quadratic drag on the arrow (see scene/Lab.h for its numbers); off in the lesson.
    bool AirResistance = false;
};

// Everything the program knows about the scene. Positions are scene units (one unit is
// MetresPerUnit = 0.01 m; x to the right from the canvas's left edge, y up from the ground
// line at its bottom edge). Velocities are the physical speed divided by sqrt(MetresPerUnit),
// so that gravity is 9.8 units per simulation time unit squared; one simulation time unit
// stands for 0.1 s.
struct SceneState {
    float TailX = 0, TailY = 0; // rear end of the arrow
    float HeadX = 0, HeadY = 0; // tip of the arrow
    float TargetX = 0, TargetY = 0; // centre of the target
    float AimX = 0, AimY = 0; // where the arrow's line meets the vertical through the target
    float TimeStep = 0; // integration step, simulation time units
    float ArrowLength = 0;
    std::int16_t CanvasWidth = 0, CanvasHeight = 0;
    std::array<float, 1001> TrailX {}, TrailY {}; // head samples of the current flight
    double AngleRad = 0; // elevation
    double Vx = 0, Vy = 0; // launch velocity; Vy follows the flight
    float MetresPerUnit = 0;
    std::int16_t StepCount = 0; // steps of the flight; the celebration's loop counter
    bool Shot = false; // the archer stands in the after-shot pose
    bool GeometryOn = false; // the construction follows every ADJUST
    bool Dragging = false; // the target hangs on the mouse
    std::array<float, 5> Sides {}; // construction lengths, see ShowGeometry
    bool Hit = false; // the last flight hit the target
    FlightPhysics Physics; // what the flight's steps are subject to
    // The trails, the kept ones and the shot table that make the flight a measuring
    // instrument; nothing of it is drawn or read until the pupil asks for it.
    Instrument Measure;
};

inline constexpr float TargetRadius = 90; // drawn radius and hit distance, scene units
inline constexpr float PickRadius = 150; // a press closer than this picks the target up
inline constexpr float MeadowTop = 3000;
inline constexpr float ShotBodyX = 505, ShotBodyY = 1080; // archer's body centre after a shot
inline constexpr float StartTargetX = 6000, StartTargetY = 2200;
inline constexpr int TwipsPerPixel = 15; // one scene unit is one twip of the layout
inline constexpr double SecondsPerTimeUnit = 0.1; // physical time of one simulation time unit
// A place farther out than this, in metres, is not written or read out as a number.
inline constexpr double ReachMetres = 100000;
