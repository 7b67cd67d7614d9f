// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/SolutionMath.h"

#include "scene/Lab.h"
#include "scene/Number.h"

#include <algorithm>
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

// A length as the construction's label shows it, read back: the number a pupil works with.
double ShownMetres(const SceneState& s, float length)
{
    return ToNumber(Metres2(s, length));
}

// Why a number of the shot came out undefined: an angle beyond every float, else a position.
std::string TooLarge(const SceneState& s)
{
    return std::isfinite(s.AngleRad) ? Say(NoAnswerOutOfReach) : Say(NoAnswerAngleTooLarge);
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
    return Decimal(Metres2(s, s.Sides.at(i)));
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

std::string GeometryNoAnswer(const SceneState& s)
{
    bool finite = AllFinite({ s.HeadX, s.HeadY, s.TargetX, s.TargetY, s.AimX, s.AimY });
    for (int i = 0; i < 5; ++i)
        finite = finite && SideShowable(s, i);
    return finite ? std::string() : TooLarge(s);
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
        answer.NoAnswer = Say(NoAnswerAimBelowTarget);
        return answer;
    }
    if (drop == 0) {
        answer.NoAnswer = Say(NoAnswerAimThroughTarget);
        return answer;
    }
    const double g = FreeFallGravityOf(s.Physics);
    answer.Time = ToSingle(std::sqrt(2.0 * drop * s.MetresPerUnit / g));
    // The sum is worked with the numbers as they are shown, so that it checks out by hand: t
    // from the shown drop, V from the shown aim line over the shown t.
    const std::string fall = Metres2(s, drop);
    const std::string aimLine = Metres2(s, s.Sides[3]);
    const std::string time = FormatFixed(std::sqrt(2 * ToNumber(fall) / g), 2);
    answer.ShownTime = ToSingle(ToNumber(time));
    if (answer.ShownTime == 0) {
        answer.NoAnswer = Say(NoAnswerAimThroughTarget);
        return answer;
    }
    answer.Speed = ToNumber(aimLine) / static_cast<double>(answer.ShownTime);
    if (!AllFinite({ answer.Time, answer.ShownTime, answer.Speed })) {
        answer.NoAnswer = Say(NoAnswerOutOfReach);
        return answer;
    }
    answer.FallMessage = Say(Msg::MotionFallTime,
        { Decimal(fall), Decimal(time), Decimal(FreeFallGravityText(s.Physics)) });
    answer.SpeedMessage = Say(Msg::MotionSpeed,
        { Decimal(time), Decimal(aimLine), Decimal(FormatFixed(answer.Speed, 2)) });
    if (s.Physics.AirResistance)
        answer.SpeedMessage += " " + Say(Msg::LabNoFormula);
    return answer;
}

// ---- Problems 2 and 3: the best angle and the two possible angles ----

namespace {

// A speed to the hundredth above it: a speed rounded down would fall short. (A hair's breadth
// of float is not a hundredth more.)
double HundredthAbove(double speed)
{
    return std::ceil(speed * 100 - 1e-6) / 100;
}

// With air resistance the best angle is found by trying shots; the vacuum's stands beside it.
std::string BestAngleInAir(const SceneState& s, double vacuumAngle)
{
    if (!(s.TargetX > s.HeadX))
        return Say(Msg::LabTargetBehind);
    const std::optional<TriedBest> best = BestAngleByTrying(s);
    if (!best)
        return Say(Msg::LabUnreachable);
    return Say(Msg::LabBestByTrying,
        { Decimal(FormatFixed(best->Angle, 2)),
            Decimal(FormatFixed(HundredthAbove(best->Speed), 2)),
            Decimal(FormatFixed(vacuumAngle, 2)),
            Decimal(FormatFixed(HundredthAbove(LeastSpeed(s)), 2)) });
}

} // namespace

std::string BestAngleMessage(const SceneState& s)
{
    if (!DistancesFinite(s))
        return Say(NoAnswerOutOfReach);
    // Worked from the lengths as the construction shows them, as a pupil checks it.
    const double direct = ShownMetres(s, s.Sides[4]);
    const double height = ShownMetres(s, s.Sides[1]);
    const double across = ShownMetres(s, s.Sides[0]);
    if (across == 0)
        return Say(NoAnswerTargetAboveHead);
    const double alpha = 180 * std::atan((direct + height) / across) / ProgramPi;
    if (s.Physics.AirResistance)
        return BestAngleInAir(s, alpha);
    // A target below the head is a height taken away: "( 28.99 - 1.21 )", not "+ -1.21".
    const std::string heightText = Metres2(s, s.Sides[1]);
    const bool below = heightText.starts_with('-');
    return Say(below ? Msg::BestAngleBelow : Msg::BestAngle,
        { Decimal(Metres2(s, s.Sides[4])), Decimal(below ? heightText.substr(1) : heightText),
            Decimal(Metres2(s, s.Sides[0])), Decimal(FormatFixed(alpha, 2)),
            std::string(BestAngleBlanks, ' ') });
}

namespace {

// The horizontal and vertical distance as the construction shows them, and the direct
// distance from those two, so that the answers follow from the shown numbers.
struct ShownDistances {
    double Across = 0, Height = 0, Direct = 0;
};

ShownDistances Shown(const SceneState& s)
{
    ShownDistances d;
    d.Across = ShownMetres(s, s.Sides[0]);
    d.Height = ShownMetres(s, s.Sides[1]);
    d.Direct = std::sqrt(d.Across * d.Across + d.Height * d.Height);
    return d;
}

} // namespace

double LeastSpeed(const SceneState& s)
{
    const ShownDistances d = Shown(s);
    return std::sqrt((d.Height + d.Direct) * s.Physics.Gravity);
}

namespace {

// With air resistance the angles are found by trying shots at the speed; the vacuum's answer
// (none below its least speed) stands beside them.
AnglesAnswer AnglesInAir(const SceneState& s, double v, const AnglesAnswer& vacuum,
    std::optional<std::pair<double, double>> vacuumAngles)
{
    AnglesAnswer answer;
    if (!(s.TargetX > s.HeadX)) {
        answer.Text = Say(Msg::LabTargetBehind);
        return answer;
    }
    const std::optional<TriedAngles> tried = AnglesByTrying(s, v);
    if (!tried) {
        const std::optional<TriedBest> best = BestAngleByTrying(s);
        if (!best) {
            answer.Text = Say(Msg::LabUnreachable);
            return answer;
        }
        answer.TooSlow = true;
        answer.Text = Say(Msg::LabTooSlow,
            { Decimal(FormatFixed(HundredthAbove(best->Speed), 2)),
                Decimal(FormatFixed(HundredthAbove(LeastSpeed(s)), 2)) });
        return answer;
    }
    const std::string low = Decimal(FormatFixed(tried->Low, 2));
    const std::string high = Decimal(FormatFixed(tried->High, 2));
    if (!vacuumAngles || vacuum.TooSlow) {
        answer.Text = Say(Msg::LabAnglesVacuumNone, { low, high });
        return answer;
    }
    answer.Text = Say(Msg::LabAnglesByTrying,
        { low, high, Decimal(FormatFixed(vacuumAngles->first, 2)),
            Decimal(FormatFixed(vacuumAngles->second, 2)) });
    return answer;
}

} // namespace

AnglesAnswer PossibleAngles(const SceneState& s, std::string_view speedText)
{
    AnglesAnswer answer;
    const double leastSpeed = LeastSpeed(s);
    if (!DistancesFinite(s) || !std::isfinite(leastSpeed)) {
        answer.Text = Say(NoAnswerOutOfReach);
        return answer;
    }
    const double v = ToNumber(speedText);
    const ShownDistances d = Shown(s);
    std::optional<std::pair<double, double>> angles;
    if (!(v >= leastSpeed)) {
        // The least speed that hits, to the hundredth above it.
        answer.TooSlow = true;
        answer.Text
            = Say(Msg::SpeedTooLow, { Decimal(FormatFixed(HundredthAbove(leastSpeed), 2)) });
    } else if (d.Across == 0) {
        answer.Text = Say(NoAnswerTargetAboveHead);
        return answer;
    } else {
        // The excess of v^2 over the least speed's square, as a height in metres; a speed
        // between the least speed and its shown value gives the best angle twice.
        const double excess = std::max(0.0, (v * v - leastSpeed * leastSpeed) / s.Physics.Gravity);
        const double root = std::sqrt((excess + 2 * d.Direct) * excess);
        const double k1 = (excess + d.Direct) - root;
        const double k2 = (excess + d.Direct) + root;
        const double degrees = 180 / ProgramPi;
        const double alpha1 = degrees * std::atan((d.Height + k1) / d.Across);
        const double alpha2 = degrees * std::atan((d.Height + k2) / d.Across);
        if (!AllFinite({ excess, root, k1, k2, alpha1, alpha2 })) {
            answer.Text = Say(NoAnswerSpeedTooLarge);
            return answer;
        }
        angles = std::pair(alpha1, alpha2);
        answer.Text = Say(Msg::PossibleAngles,
            { Decimal(FormatFixed(alpha1, 2)), Decimal(FormatFixed(alpha2, 2)) });
    }
    if (s.Physics.AirResistance && v > 0 && std::isfinite(v))
        return AnglesInAir(s, v, answer, angles);
    return answer;
}

// ---- Velocity diagram ----

namespace {

// Why the diagram has no answer, or empty; fills in the time and the speed on the way.
std::string DiagramNoAnswer(const SceneState& s, VelocityDiagram& d)
{
    if (!std::isfinite(s.AngleRad))
        return Say(NoAnswerAngleTooLarge);
    if (!AllFinite({ s.HeadX, s.HeadY, s.AimY, s.TargetY, s.MetresPerUnit }))
        return Say(NoAnswerOutOfReach);
    const double drop = static_cast<double>(s.AimY) - s.TargetY;
    if (drop < 0)
        return Say(NoAnswerAimBelowTarget);
    if (drop == 0)
        return Say(NoAnswerAimThroughTarget);
    d.Speed = std::sqrt(s.Vx * s.Vx + s.Vy * s.Vy);
    if (!AllFinite({ s.Vx, s.Vy, d.Speed }))
        return Say(NoAnswerSpeedTooLarge);
    if (d.Speed == 0) // components too small to square give no length either
        return s.Vx == 0 && s.Vy == 0 ? Say(NoAnswerSpeedZero) : Say(NoAnswerSpeedTooSmall);
    d.Time = ToSingle(std::sqrt(2 * drop / FreeFallGravityOf(s.Physics)));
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
    const double g = s.Physics.Gravity;
    const double dvLength = d.Scale * (g * t * t);
    if (!std::isfinite(ToSingle(dvLength))) {
        d.NoAnswer = Say(NoAnswerSpeedTooSmall);
        return d;
    }
    d.Xv = ToSingle(s.HeadX + d.Scale * (t * s.Vx));
    d.Yv = ToSingle(s.HeadY + d.Scale * (t * s.Vy));
    d.Yf = ToSingle(d.Yv - dvLength);
    d.Ym = ToSingle(d.Yv - d.Scale * (g / 2 * t * t));
    const double root = std::sqrt(static_cast<double>(s.MetresPerUnit));
    const float vi = ToSingle(d.Speed * root);
    if (!AllFinite({ d.Scale, d.Xv, d.Yv, d.Yf, d.Ym, vi })) {
        d.NoAnswer = Say(NoAnswerOutOfReach);
        return d;
    }
    // The captions follow from the numbers shown: the fall's time as Problem 1 shows it (from
    // the drop in metres with two decimals), dv = 9.8 * t (the flight's g), and Vf from the shown
    // Vi and dv along the arrow's direction.
    const std::string viText = FormatFixed(vi, 1);
    const double drop = static_cast<double>(s.AimY) - s.TargetY;
    const std::string dropText = FormatFixed(ToSingle(drop * s.MetresPerUnit), 2);
    const std::string timeText
        = FormatFixed(std::sqrt(2 * ToNumber(dropText) / FreeFallGravityOf(s.Physics)), 2);
    const std::string dvText = FormatFixed(g * ToNumber(timeText), 1);
    const std::string direction = FormatGeneral(ToSingle(std::atan2(s.Vy, s.Vx) * 180 / ProgramPi));
    const double heading = ToNumber(direction) * ProgramPi / 180;
    const double shownVi = ToNumber(viText);
    const double across = shownVi * std::cos(heading);
    const double up = shownVi * std::sin(heading) - ToNumber(dvText);
    const double vf = std::sqrt(across * across + up * up);
    if (!AllFinite({ ToNumber(dvText), ToNumber(direction), vf })) {
        d.NoAnswer = Say(NoAnswerOutOfReach);
        return d;
    }
    const std::string vfText = FormatFixed(vf, 1);
    const double upMean = shownVi * std::sin(heading) - ToNumber(dvText) / 2;
    const std::string vmText = FormatFixed(std::sqrt(across * across + upMean * upMean), 1);
    d.ViCaption = Say(Msg::ViCaption, { Decimal(viText) });
    d.DvCaption = Say(Msg::DvCaption, { Decimal(dvText) });
    d.VfCaption = Say(Msg::VfCaption, { Decimal(vfText), Decimal(timeText) });
    d.VmCaption = Say(Msg::VmCaption, { Decimal(vmText) });
    d.Sentence = Say(Msg::DiagramSentence,
        { Decimal(viText), Decimal(direction), Decimal(timeText), Decimal(dvText), Decimal(vfText),
            Decimal(vmText), Decimal(GravityText(s.Physics)) });
    if (s.Physics.AirResistance)
        d.Sentence += " " + Say(Msg::LabNoFormula);
    return d;
}

LabelPlace ViLabelPlace(const VelocityDiagram& d, float width)
{
    return { d.Xv / 2 - width / 2, ToSingle(d.Yv / 1.2) };
}

LabelPlace DvLabelPlace(const VelocityDiagram& d, float height)
{
    return { d.Xv + 100, ToSingle((static_cast<double>(d.Yv) + d.Ym) / 2 + height / 2.0) };
}

LabelPlace VmLabelPlace(const VelocityDiagram& d)
{
    return { d.Xv + 100, d.Ym };
}

LabelPlace VfLabelPlace(const VelocityDiagram& d, float height)
{
    return { d.Xv / 2, d.Yf + height };
}

std::optional<EdgePoint> EdgeCrossing(
    double x1, double y1, double x2, double y2, double canvasWidth, double canvasHeight)
{
    auto on = [&](double x, double y) {
        return x >= 0 && x <= canvasWidth && y >= 0 && y <= canvasHeight;
    };
    if (!AllFinite({ x1, y1, x2, y2 }) || !on(x1, y1) || on(x2, y2))
        return std::nullopt;
    // The share of the way from the first point at which the line meets each edge it runs
    // towards; the nearest of them is where it leaves.
    double share = 1;
    if (x2 < 0)
        share = std::min(share, x1 / (x1 - x2));
    if (x2 > canvasWidth)
        share = std::min(share, (canvasWidth - x1) / (x2 - x1));
    if (y2 < 0)
        share = std::min(share, y1 / (y1 - y2));
    if (y2 > canvasHeight)
        share = std::min(share, (canvasHeight - y1) / (y2 - y1));
    return EdgePoint { ToSingle(x1 + share * (x2 - x1)), ToSingle(y1 + share * (y2 - y1)) };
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
