// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Messages.h"
#include "scene/SceneState.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The arithmetic and the texts of the worked solutions: the geometry construction, the launch
// speed of Problem 1, the best angle of Problem 2, the two angles of Problem 3 and the velocity
// diagram. The solution procedures only draw and place what these functions work out.

// Where a label's upper-left corner goes, scene units.
struct LabelPlace {
    float Left = 0, Top = 0;
};

// The sentences of the message line when a solution has no answer (Say writes them). Each
// names the reason and what the user can do about it.
inline constexpr const Message& NoAnswerTargetAboveHead = Msg::NoAnswerTargetAboveHead;
inline constexpr const Message& NoAnswerAimBelowTarget = Msg::NoAnswerAimBelowTarget;
inline constexpr const Message& NoAnswerAimThroughTarget = Msg::NoAnswerAimThroughTarget;
inline constexpr const Message& NoAnswerSpeedZero = Msg::NoAnswerSpeedZero;
inline constexpr const Message& NoAnswerAngleTooLarge = Msg::NoAnswerAngleTooLarge;
inline constexpr const Message& NoAnswerSpeedTooLarge = Msg::NoAnswerSpeedTooLarge;
inline constexpr const Message& NoAnswerSpeedTooSmall = Msg::NoAnswerSpeedTooSmall;
inline constexpr const Message& NoAnswerOutOfReach = Msg::NoAnswerOutOfReach;

// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

// ---- Geometry construction ----

// The five lengths of the construction into s.Sides, in this order, each worked out in double
// precision and stored as float: 0 horizontal and 1 vertical distance from head to target,
// 3 the aim line from the rise r = tan(AngleRad) * Sides(0), then 2 the drop r - Sides(1),
// and 4 the direct distance.
void ComputeSides(SceneState& s);

// Label7(i), i = 0..4: Sides(i) in metres, "0.00" (with the decimal sign of the language).
std::string SideCaption(const SceneState& s, int i);
// Label7(i), i = 0..4: hangs below and to the right of a point on its line.
LabelPlace SideLabelPlace(const SceneState& s, int i);
// Label7(i) can be shown: its length and its place are finite numbers.
bool SideShowable(const SceneState& s, int i);
// The message line after the construction: empty, or why part of it cannot be drawn.
std::string GeometryNoAnswer(const SceneState& s);

// ---- Problem 1: the launch speed ----

inline constexpr const Message& MotionGravityOff = Msg::MotionGravityOff;
inline constexpr const Message& MotionStopArrow = Msg::MotionStopArrow;
inline constexpr const Message& MotionFreeFall = Msg::MotionFreeFall;
inline constexpr std::int16_t MotionSteps = 100; // each phase shows MotionSteps + 1 dots

// One hundredth of the way from one coordinate to another.
float MotionStep(float from, float to);
// The coordinate of dot i, counted from start in steps of step.
float MotionDot(float start, std::int16_t i, float step);

struct MotionAnswer {
    std::string NoAnswer; // empty when the drop gives a free-fall time
    float Time = 0; // free-fall time over the drop, seconds, g = 9.81
    float ShownTime = 0; // the time as shown: from the shown drop, two decimals
    double Speed = 0; // the shown aim-line length over the shown time, m/s
    std::string FallMessage; // the formula for the time
    std::string SpeedMessage; // the launch speed
};
// The answer from s.Sides (drop and aim line).
MotionAnswer WorkOutMotion(const SceneState& s);

// ---- Problems 2 and 3: the best angle and the two possible angles ----

inline constexpr std::size_t BestAngleBlanks = 50; // between the angle and the request

// The message line of Problem 2: the best angle with its formula, or why there is none.
std::string BestAngleMessage(const SceneState& s);

// The least launch speed that reaches the target, m/s, from the horizontal and vertical
// distances as the construction shows them.
double LeastSpeed(const SceneState& s);

struct AnglesAnswer {
    bool TooSlow = false; // Text goes into an information box, else into the message line
    std::string Text;
};
// Problem 3 for the typed speed: the two angles; for a speed below the least speed, the hint
// that names the least speed that hits, rounded up to the hundredth; or why there is no answer.
AnglesAnswer PossibleAngles(const SceneState& s, std::string_view speedText);

// ---- Velocity diagram ----

struct VelocityDiagram {
    std::string NoAnswer; // empty when the diagram can be drawn
    float Time = 0; // free-fall time over the drop, simulation time units
    double Speed = 0; // launch speed, state units
    double Scale = 0; // drawing factor: Vi comes out 1500 units long
    float Xv = 0, Yv = 0; // tip of Vi
    float Yf = 0; // lower end of dv, tip of Vf
    float Ym = 0; // middle of dv, tip of the mean velocity
    // Label7(5), (6), (7) and (8); Vf's caption names the time at which it holds.
    std::string ViCaption, DvCaption, VfCaption, VmCaption;
    // The four magnitudes in one sentence, with the time, the direction of Vi and the sum for
    // dv, so that dv, Vf and Vm can be worked out from what it says.
    std::string Sentence;
};
// The diagram of the state's aim (ComputeAim has run) from the arrow head. Vi is drawn 1500
// units long and dv to the same scale, so a speed far smaller than the fall's velocity change
// (1e-40 m/s, say) makes dv longer than any number: the diagram then has no answer, and the
// sentence names the speed. Vi's magnitude is stored as float before it is written, as the
// lengths of the construction are: the speed, read from the input and carried through the
// state's units and back, comes out as typed (20.25 m/s at 45 degrees, not a double's width
// below it).
VelocityDiagram WorkOutVelocityDiagram(const SceneState& s);

// Label7(5) of the given width: to the upper left of Vi.
LabelPlace ViLabelPlace(const VelocityDiagram& d, float width);
// Label7(6) of the given height: right of dv, its middle at the middle of dv's upper half, so
// that it stands beside dv and not beside the mean velocity's tip.
LabelPlace DvLabelPlace(const VelocityDiagram& d, float height);
// Label7(8): right of dv, its top at the tip of the mean velocity.
LabelPlace VmLabelPlace(const VelocityDiagram& d);
// Label7(7) of the given height: its lower edge at the height of the tip of Vf.
LabelPlace VfLabelPlace(const VelocityDiagram& d, float height);

inline constexpr double BarbAngle = 0.22; // radians between each barb and the shaft

// Where the line from (x1, y1) on the canvas to (x2, y2) off it crosses the canvas's edge (0 to
// canvasWidth across, 0 to canvasHeight up); nothing when (x2, y2) lies on the canvas, (x1, y1)
// off it, or a number is not finite.
struct EdgePoint {
    float X = 0, Y = 0;
};
std::optional<EdgePoint> EdgeCrossing(
    double x1, double y1, double x2, double y2, double canvasWidth, double canvasHeight);

struct VectorBarbs {
    bool Drawable = false; // false for a vector of length 0 or with a coordinate not finite
    float X1 = 0, Y1 = 0; // end of the barb turned by +BarbAngle
    float X2 = 0, Y2 = 0; // end of the barb turned by -BarbAngle
};
// The two barbs at the tip (x2, y2) of a vector from (x1, y1), each CanvasWidth / 50 long.
VectorBarbs BarbsOf(double x1, double y1, double x2, double y2, std::int16_t canvasWidth);
