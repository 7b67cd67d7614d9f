// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "scene/SceneState.h"

#include <optional>
#include <string>

// The Lab's vectors at the head of a flight in the air: the velocity v along the motion, its
// components vx and vy drawn from the head as a teacher splits it (vx across, vy up or down,
// the rectangle they span closed by dashed lines up to v's tip), and the acceleration g
// straight down; with air resistance, the drag force against the motion. Every arrow is
// labelled with its value in the language in force.

// Scene units of arrow per m/s: the default shot's 20 m/s is 10 m on the field.
inline constexpr float VectorUnitsPerSpeed = 50;
// Scene units of arrow per m/s²: Earth's g is 7.84 m on the field. A force is drawn as the
// acceleration it gives the arrow (the force over its mass), so that its arrow compares with
// g's, which is the weight's.
inline constexpr float VectorUnitsPerAcceleration = 80;

inline constexpr Rgb VelocityColour { 0, 0, 150 }; // v
inline constexpr Rgb VxColour { 200, 0, 0 };
inline constexpr Rgb VyColour { 0, 120, 0 };
inline constexpr Rgb GravityColour { 130, 0, 130 }; // g
inline constexpr Rgb DragColour { 170, 85, 0 };

// A force on the arrow in flight, newtons, x to the right and y up, with the arrow's mass in
// kilograms; zero when there is none.
struct DragForce {
    double X = 0, Y = 0;
    double Mass = 0;
    bool None() const { return (X == 0 && Y == 0) || !(Mass > 0); }
};

// One arrow of the drawing, from its tail to its tip in scene units, with the value its label
// gives (m/s, m/s² or N; vx and vy with their signs) and the label's text.
struct VectorArrow {
    float FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    double Value = 0;
    std::string Label;
};

struct HeadVectors {
    VectorArrow V, Vx, Vy, G;
    std::optional<VectorArrow> Drag; // none when there is no drag
};

// The arrows for the state's head and velocity under its physics, and the drag given.
HeadVectors HeadVectorsOf(const SceneState& s, const DragForce& drag = {});

// Draws the arrows with their labels over the scene. Each label stands whole on the canvas,
// apart from the others, and clear of the arrows' tips, of the head, of the target's disc and
// of the flight's dots where it can; a head beyond the canvas has its arrows without labels.
// Leaves PenWidth 1, solid lines and FillColor as found.
void DrawHeadVectors(Canvas& canvas, const SceneState& s, const DragForce& drag = {});

// The drag force's arrow alone, from the head, and its label: nothing when there is no drag.
// DrawHeadVectors calls it with the drag it is given.
void DrawDragForce(Canvas& canvas, const SceneState& s, const DragForce& drag);
