// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/World.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

struct SceneState;
struct FlightProgress;

// The flight as a measuring instrument: the dots of each trail with the state they were taken
// in, the trails kept from earlier shots, and the table of every shot of the session. Positions
// are scene units, velocities the state's (scene units per simulation time unit).

// One dot of a trail: the head after Step steps, with the velocity it had then.
struct TrailDot {
    float X = 0, Y = 0;
    std::int32_t Step = 0; // steps taken when the dot was laid (the first dot: 1)
    double Vx = 0, Vy = 0;
};

// The head after one step of a flight (the launch is step 0), with the velocity it had then.
struct TrailStep {
    float X = 0, Y = 0;
    double Vx = 0, Vy = 0;
};

// The dots of one flight, every step it took, the highest point its head reached and where it
// ended.
struct FlightTrail {
    int Shot = 0; // its number in the shot table; 0 while the flight runs
    float TimeStep = 0; // simulation time units per step
    float MetresPerUnit = 0.01f;
    double Angle = 0, Speed = 0; // as aimed: degrees and m/s
    World On = World::Earth; // whose gravity the flight set out under
    double Gravity = 9.8; // m/s^2
    bool AirResistance = false;
    std::vector<TrailDot> Dots;
    std::vector<TrailStep> Steps; // Steps[k] after k steps: the launch, then every step taken
    // The flight as it was foreseen at its launch, for graphs that keep their axes while it
    // flies: its last moment (s), and the least and greatest x, y (m), vx and vy (m/s).
    bool Foreseen = false;
    double ForeseenEnd = 0;
    std::array<double, 4> ForeseenLow {}, ForeseenHigh {};
    std::int16_t Laid = 0; // samples of the flight's trail accounted for
    bool Ended = false; // the apex and the end below are known
    float ApexX = 0, ApexY = 0;
    float EndX = 0, EndY = 0;
};

// How a shot ended, told against the target.
enum class Outcome : std::uint8_t {
    Hit,
    Above, // passed the target's vertical above it
    Below, // passed it below
    Short, // came down before reaching it
    Away, // set out away from the target and never passed it
    OutOfField, // left the field, or its place cannot be written, before passing the target
};

// A row of the shot table. Lengths in metres, the time in seconds, the angle in degrees and the
// speed in m/s, as the shot was aimed and as it ended.
struct ShotRow {
    int Number = 0;
    double Angle = 0;
    double Speed = 0;
    double TargetX = 0, TargetY = 0; // where the target stood when the flight ended
    double Time = 0;
    double Highest = 0;
    Outcome How = Outcome::Hit;
    double By = 0; // how far above, below or short; 0 otherwise
    double EndX = 0, EndY = 0;
    World On = World::Earth; // the Lab's settings the shot was made under
    double Gravity = 9.8; // m/s^2
    bool AirResistance = false;
};

// Which trail a dot belongs to: the flight on the canvas now, or one of the kept ones.
struct DotRef {
    bool Current = true;
    std::size_t Trail = 0; // index into Kept when not Current
    std::size_t Dot = 0;
    friend bool operator==(const DotRef&, const DotRef&) = default;
};

// What the instrument shows and holds. Off by default: with keeping and the grid off the canvas
// shows only what the lesson draws.
struct Instrument {
    static constexpr std::size_t MostKept = 5;

    bool KeepTrails = false;
    bool Grid = false;
    // The Lab's Vectors: the velocity, its components and the forces drawn at the head of a
    // flight in the air.
    bool Vectors = false;
    FlightTrail Current; // the latest flight's dots
    bool CurrentOnCanvas = false; // its dots are on the picture now, so they can be read
    std::deque<FlightTrail> Kept; // earlier flights, oldest first, at most MostKept
    std::vector<ShotRow> Shots;
    std::optional<DotRef> Cursor; // the keyboard's dot
    // The dot whose read-out stands on the canvas now (the pointer's or the cursor's), which the
    // graphs mark too.
    std::optional<DotRef> Reading;
};

// A velocity's components in m/s, x to the right and y up.
struct VelocityComponents {
    double X = 0, Y = 0;
};

// The values read at a dot.
struct DotReading {
    double Time = 0; // seconds from the launch
    double X = 0, Y = 0; // metres
    double Speed = 0; // m/s
    double Direction = 0; // degrees above the horizontal, negative on the way down
};

// Starts the trail of a new flight from the state's time step; the trail before it is kept
// when keeping is on.
void BeginTrail(Instrument& in, const SceneState& s);
// After each step has been drawn with the trail: notes the step, the highest point, and when
// the step laid a dot (the trail's count has grown) the dot with the state's head and velocity
// then.
void NoteStep(Instrument& in, const SceneState& s, std::int16_t trailCount);
// The flight has ended: its apex and end, and its row in the shot table.
void EndTrail(Instrument& in, const SceneState& s, const FlightProgress& progress);
// RESET, ADJUST or a new flight: the current trail goes among the kept ones when keeping is
// on (the oldest leaves past MostKept), else it is forgotten.
void SetTrailAside(Instrument& in);
// Clear Trails: the kept trails and the latest one leave the canvas; the table stays.
void ClearTrails(Instrument& in);

// The trail a reference names, or nullptr.
const FlightTrail* TrailOf(const Instrument& in, const DotRef& ref);
const TrailDot* DotOf(const Instrument& in, const DotRef& ref);
// The dot nearest (x, y) within reach (scene units) among the trails on the canvas.
std::optional<DotRef> NearestDot(const Instrument& in, float x, float y, float reach);

// Time from the step count, place from the dot, speed and direction from the velocity.
DotReading ReadDot(const FlightTrail& trail, const TrailDot& dot);
// The same for the head of the flight in the state, after its StepCount steps.
DotReading ReadHead(const SceneState& s);
// The head's velocity in m/s.
VelocityComponents HeadComponents(const SceneState& s);

// The row of a flight that has just ended, aimed at angle degrees with speed m/s.
ShotRow RowOf(
    int number, const SceneState& s, const FlightProgress& progress, double angle, double speed);
