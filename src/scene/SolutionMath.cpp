// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SolutionMath.h"

#include "scene/Number.h"

#include <cmath>
#include <limits>

namespace {

// A double stored as float; beyond the float range it becomes an infinity of its sign.
float ToSingle(double value)
{
    const double most = std::numeric_limits<float>::max();
    if (value > most)
        return std::numeric_limits<float>::infinity();
    if (value < -most)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

float Midway(float a, float b)
{
    return ToSingle((static_cast<double>(a) + b) / 2);
}

// A length in scene units as metres, stored as float.
float Metres(const SceneState& s, float length)
{
    return ToSingle(static_cast<double>(length) * s.MetresPerUnit);
}

std::string Metres2(const SceneState& s, float length)
{
    return FormatFixed(Metres(s, length), 2);
}

// Why a number of the shot came out undefined: an angle beyond every float, else a position.
std::string_view TooLarge(const SceneState& s)
{
    return std::isfinite(s.AngleRad) ? NoAnswerOutOfReach : NoAnswerAngleTooLarge;
}

bool DistancesFinite(const SceneState& s)
{
    return AllFinite({ s.Sides[0], s.Sides[1], s.Sides[4], s.MetresPerUnit });
}

} // namespace

bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// ---- Geometry construction ----

void ComputeSides(SceneState& s)
{
    auto& side = s.Sides;
    side[0] = ToSingle(static_cast<double>(s.TargetX) - s.HeadX);
    side[1] = ToSingle(static_cast<double>(s.TargetY) - s.HeadY);
    side[2] = ToSingle(std::tan(s.AngleRad) * side[0]); // the rise of the aim line
    side[3] = ToSingle(
        std::sqrt(static_cast<double>(side[0]) * side[0] + static_cast<double>(side[2]) * side[2]));
    side[2] = ToSingle(static_cast<double>(side[2]) - side[1]); // from now on the drop
    side[4] = ToSingle(
        std::sqrt(static_cast<double>(side[0]) * side[0] + static_cast<double>(side[1]) * side[1]));
}

std::string SideCaption(const SceneState& s, int i)
{
    return Metres2(s, s.Sides.at(i));
}

LabelPlace SideLabelPlace(const SceneState& s, int i)
{
    switch (i) {
    case 0:
        return { Midway(s.TargetX, s.HeadX), s.HeadY };
    case 1:
        return { s.TargetX, Midway(s.TargetY, s.HeadY) };
    case 2:
        return { s.TargetX, Midway(s.TargetY, s.AimY) };
    case 3:
        return { Midway(s.AimX, s.HeadX), Midway(s.AimY, s.HeadY) };
    default:
        return { Midway(s.TargetX, s.HeadX), Midway(s.TargetY, s.HeadY) };
    }
}

bool SideShowable(const SceneState& s, int i)
{
    const LabelPlace place = SideLabelPlace(s, i);
    return AllFinite({ Metres(s, s.Sides.at(i)), place.Left, place.Top });
}

std::string_view GeometryNoAnswer(const SceneState& s)
{
    bool finite = AllFinite({ s.HeadX, s.HeadY, s.TargetX, s.TargetY, s.AimX, s.AimY });
    for (int i = 0; i < 5; ++i)
        finite = finite && SideShowable(s, i);
    return finite ? std::string_view {} : TooLarge(s);
}

// ---- Problem 1: the launch speed ----

float MotionStep(float from, float to)
{
    return (to - from) / MotionSteps;
}

float MotionDot(float start, std::int16_t i, float step)
{
    return start + i * step;
}

MotionAnswer WorkOutMotion(const SceneState& s)
{
    MotionAnswer answer;
    const float drop = s.Sides[2];
    if (!AllFinite({ drop, s.Sides[3], s.MetresPerUnit })) {
        answer.NoAnswer = TooLarge(s);
        return answer;
    }
    if (drop < 0) {
        answer.NoAnswer = NoAnswerAimBelowTarget;
        return answer;
    }
    if (drop == 0) {
        answer.NoAnswer = NoAnswerAimThroughTarget;
        return answer;
    }
    answer.Time = ToSingle(std::sqrt(2.0 * drop * s.MetresPerUnit / FreeFallGravity));
    const float aimLine = Metres(s, s.Sides[3]);
    const float fall = Metres(s, drop);
    answer.Speed = aimLine / static_cast<double>(answer.Time);
    if (!AllFinite({ answer.Time, answer.Speed })) {
        answer.NoAnswer = NoAnswerOutOfReach;
        return answer;
    }
    // The time is shown as it reads with one decimal.
    answer.ShownTime = ToSingle(ToNumber(FormatFixed(answer.Time, 1)));
    const std::string time = FormatGeneral(answer.ShownTime);
    answer.FallMessage
        = "Free fall time :  t = (2 * " + FormatFixed(fall, 2) + " / 9.8) ^ 0.5 = " + time + " s";
    answer.SpeedMessage = "With the free fall time of t = " + time + " s, compute V = ( "
        + FormatFixed(aimLine, 2) + " / t ) = " + FormatFixed(answer.Speed, 2) + " m/s";
    return answer;
}

// ---- Problems 2 and 3: the best angle and the two possible angles ----

std::string BestAngleMessage(const SceneState& s)
{
    if (!DistancesFinite(s))
        return std::string(NoAnswerOutOfReach);
    if (s.Sides[0] == 0)
        return std::string(NoAnswerTargetAboveHead);
    const double alpha
        = 180 * std::atan((static_cast<double>(s.Sides[4]) + s.Sides[1]) / s.Sides[0]) / ProgramPi;
    return "Best angle: alpha = arctan (  (" + Metres2(s, s.Sides[4]) + " + "
        + Metres2(s, s.Sides[1]) + " ) / " + Metres2(s, s.Sides[0])
        + " ) = " + FormatFixed(alpha, 2) + std::string(BestAngleBlanks, ' ')
        + "  Compute the corresponding velocity!";
}

double LeastSpeed(const SceneState& s)
{
    return std::sqrt((static_cast<double>(s.Sides[1]) + s.Sides[4]) * Gravity)
        * std::sqrt(static_cast<double>(s.MetresPerUnit));
}

AnglesAnswer PossibleAngles(const SceneState& s, std::string_view speedText)
{
    AnglesAnswer answer;
    const double leastSpeed = LeastSpeed(s);
    if (!DistancesFinite(s) || !std::isfinite(leastSpeed)) {
        answer.Text = NoAnswerOutOfReach;
        return answer;
    }
    const double v = ToNumber(speedText);
    const std::string leastText = FormatFixed(leastSpeed, 2);
    // The least speed as the box names it is accepted.
    if (v < ToNumber(leastText)) {
        answer.TooSlow = true;
        answer.Text = "The initial velocity must be larger or equal to " + leastText;
        return answer;
    }
    if (s.Sides[0] == 0) {
        answer.Text = NoAnswerTargetAboveHead;
        return answer;
    }
    // The excess of v^2 over the least speed's square, as a height in metres.
    double excess = (v * v - leastSpeed * leastSpeed) / Gravity;
    if (excess < 0.1)
        excess = 0;
    const float direct = Metres(s, s.Sides[4]);
    const float height = Metres(s, s.Sides[1]);
    const float twiceDirect = ToSingle(2.0 * s.Sides[4] * s.MetresPerUnit);
    const double root = std::sqrt((excess + twiceDirect) * excess);
    const double k1 = (excess + direct) - root;
    const double k2 = (excess + direct) + root;
    const double degrees = 180 / ProgramPi;
    const double alpha1 = degrees * std::atan(((height + k1) / s.Sides[0]) / s.MetresPerUnit);
    const double alpha2 = degrees * std::atan(((height + k2) / s.Sides[0]) / s.MetresPerUnit);
    if (!AllFinite({ excess, root, k1, k2, alpha1, alpha2 })) {
        answer.Text = NoAnswerSpeedTooLarge;
        return answer;
    }
    answer.Text = "Possible angles: " + FormatFixed(alpha1, 2) + "  and  " + FormatFixed(alpha2, 2)
        + "  degrees";
    return answer;
}

// ---- Velocity diagram ----

namespace {

// Why the diagram has no answer, or empty; fills in the time and the speed on the way.
std::string_view DiagramNoAnswer(const SceneState& s, VelocityDiagram& d)
{
    if (!std::isfinite(s.AngleRad))
        return NoAnswerAngleTooLarge;
    if (!AllFinite({ s.HeadX, s.HeadY, s.AimY, s.TargetY, s.MetresPerUnit }))
        return NoAnswerOutOfReach;
    const double drop = static_cast<double>(s.AimY) - s.TargetY;
    if (drop < 0)
        return NoAnswerAimBelowTarget;
    if (drop == 0)
        return NoAnswerAimThroughTarget;
    d.Speed = std::sqrt(s.Vx * s.Vx + s.Vy * s.Vy);
    if (!AllFinite({ s.Vx, s.Vy, d.Speed }))
        return NoAnswerSpeedTooLarge;
    if (d.Speed == 0) // components too small to square give no length either
        return s.Vx == 0 && s.Vy == 0 ? NoAnswerSpeedZero : NoAnswerSpeedTooSmall;
    d.Time = ToSingle(std::sqrt(2 * drop / FreeFallGravity));
    return {};
}

} // namespace

VelocityDiagram WorkOutVelocityDiagram(const SceneState& s)
{
    VelocityDiagram d;
    d.NoAnswer = DiagramNoAnswer(s, d);
    if (!d.NoAnswer.empty())
        return d;
    const double t = d.Time;
    d.Scale = 1500 / t / d.Speed;
    // dv drawn to the scale at which Vi is 1500 units long: beyond every float only when the
    // speed is tiny beside the velocity change of the fall.
    const double dvLength = d.Scale * (Gravity * t * t);
    if (!std::isfinite(ToSingle(dvLength))) {
        d.NoAnswer = NoAnswerSpeedTooSmall;
        return d;
    }
    d.Xv = ToSingle(s.HeadX + d.Scale * (t * s.Vx));
    d.Yv = ToSingle(s.HeadY + d.Scale * (t * s.Vy));
    d.Yf = ToSingle(d.Yv - dvLength);
    d.Ym = ToSingle(d.Yv - d.Scale * (Gravity / 2 * t * t));
    const double root = std::sqrt(static_cast<double>(s.MetresPerUnit));
    const float vi = ToSingle(d.Speed * root);
    const double dv = root * (Gravity * t);
    const double fall = s.Vy - Gravity * t;
    const double vf = std::sqrt(s.Vx * s.Vx + fall * fall) * root;
    if (!AllFinite({ d.Scale, d.Xv, d.Yv, d.Yf, d.Ym, vi, dv, vf })) {
        d.NoAnswer = NoAnswerOutOfReach;
        return d;
    }
    d.ViCaption = "Vi = " + FormatFixed(vi, 1) + " m/s";
    d.DvCaption = "dv = " + FormatFixed(dv, 1) + " m/s";
    d.VfCaption = "Vf = " + FormatFixed(vf, 1) + " m/s";
    return d;
}

LabelPlace ViLabelPlace(const VelocityDiagram& d, float width)
{
    return { d.Xv / 2 - width / 2, ToSingle(d.Yv / 1.2) };
}

LabelPlace DvLabelPlace(const VelocityDiagram& d)
{
    return { d.Xv + 100, d.Ym };
}

LabelPlace VfLabelPlace(const VelocityDiagram& d, float height)
{
    return { d.Xv / 2, d.Yf + height };
}

VectorBarbs BarbsOf(double x1, double y1, double x2, double y2, std::int16_t canvasWidth)
{
    VectorBarbs barbs;
    const double length = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (!AllFinite({ x1, y1, x2, y2, length }) || length == 0)
        return barbs;
    const double barb = canvasWidth / 50.0;
    // A barb-long vector from the tip back along the shaft, turned by +a and by -a.
    const double ux = barb * (x1 - x2) / length;
    const double uy = barb * (y1 - y2) / length;
    const double c = std::cos(BarbAngle);
    const double sn = std::sin(BarbAngle);
    barbs.X1 = ToSingle(x2 + ux * c - uy * sn);
    barbs.Y1 = ToSingle(y2 + ux * sn + uy * c);
    barbs.X2 = ToSingle(x2 + ux * c + uy * sn);
    barbs.Y2 = ToSingle(y2 - ux * sn + uy * c);
    barbs.Drawable = AllFinite({ barbs.X1, barbs.Y1, barbs.X2, barbs.Y2 });
    return barbs;
}
