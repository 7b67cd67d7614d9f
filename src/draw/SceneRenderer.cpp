// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/SceneRenderer.h"

#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int SkyStripes = 156;
constexpr float StripeHeight = 35;
constexpr float BodyRadius = 300, BodyAspect = 3.5f;
constexpr float HeadRadius = 80, HeadRise = 305;
constexpr float BowRadius = 600;
constexpr float FeetBelowBody = 615; // the soles, under the body's centre
constexpr float TargetDiscRadius = TargetRadius;
constexpr float MarkerRadius = 45;
// The bow spans about a quarter turn centred on the arrow; these are the program's own
// roundings of 7 pi / 4, pi / 4 and 2 pi.
constexpr double BowStartTurn = 5.4978, BowEndTurn = 0.7854, FullTurn = 6.2831;

// Pulls the tail to ArrowLength behind the head along the old direction from head to tail.
void PullTail(const SceneState& s, float& tailX, float& tailY, float headX, float headY)
{
    const double dx = static_cast<double>(tailX) - headX;
    const double dy = static_cast<double>(tailY) - headY;
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r == 0 || !std::isfinite(r)) {
        // No direction to keep (the tail on the head, or a tail that is no number after an aim
        // at an infinite angle): lay the arrow level behind its head, as at home.
        tailX = static_cast<float>(static_cast<double>(headX) - s.ArrowLength);
        tailY = headY;
        return;
    }
    tailX = static_cast<float>(headX + dx * s.ArrowLength / r);
    tailY = static_cast<float>(headY + dy * s.ArrowLength / r);
}

// The arrow's slope as an angle between -pi/2 and pi/2; an upright arrow gets the limit on
// the side it points to.
double ArrowAngle(float tailX, float tailY, float headX, float headY)
{
    const double run = static_cast<double>(headX) - tailX;
    const double rise = static_cast<double>(headY) - tailY;
    if (run == 0)
        return rise < 0 ? -std::numbers::pi / 2 : std::numbers::pi / 2;
    return std::atan(rise / run);
}

// Body, legs and feet around the body centre (bx, by), in the pen width in force.
void DrawTrunk(Canvas& canvas, float bx, float by)
{
    canvas.FillColor = ArcherYellow;
    canvas.DrawEllipse(bx, by, BodyRadius, ArcherYellow, BodyAspect);
    canvas.DrawBox(bx - 30, by - 120, bx + 15, by - 600, ArcherYellow);
    canvas.FillBox(bx - 30, by - 600, bx + 45, by - FeetBelowBody, Black);
}

void DrawHead(Canvas& canvas, float bx, float by)
{
    canvas.FillColor = SkinColour;
    canvas.DrawCircle(bx, by + HeadRise, HeadRadius, ArcherYellow);
}

// The bow as an arc around the tail, centred on the arrow's direction, with its two strings.
void DrawBowArc(Canvas& canvas, float tailX, float tailY, float headX, float headY)
{
    const double theta = ArrowAngle(tailX, tailY, headX, headY);
    double start = theta + BowStartTurn;
    if (start > FullTurn)
        start -= FullTurn;
    const double end = theta + BowEndTurn;
    canvas.FillMode = Fill::Transparent;
    canvas.PenWidth = 2;
    canvas.DrawArc(
        tailX, tailY, BowRadius, BowBlue, static_cast<float>(start), static_cast<float>(end));
    canvas.PenWidth = 1;
    for (const double tip : { start, end }) {
        canvas.DrawLine(tailX, tailY, static_cast<float>(tailX + BowRadius * std::cos(tip)),
            static_cast<float>(tailY + BowRadius * std::sin(tip)), Magenta);
    }
}

// The body's centre of the archer drawing the bow: it follows the tail, but never so far down
// that its feet leave the canvas (a steep aim pulls the tail down).
float AimingBodyX(float tailX, float headX)
{
    return static_cast<float>(3.0 * tailX / 4 + headX / 4.0);
}
float AimingBodyY(float tailY)
{
    return std::max(tailY - 45, FeetBelowBody);
}

// The archer drawing the bow: it follows the tail, its arm reaching towards the marker.
void DrawAimingArcher(
    Canvas& canvas, float tailX, float tailY, float headX, float headY, double mx, double my)
{
    const float bx = AimingBodyX(tailX, headX);
    const float by = AimingBodyY(tailY);
    DrawTrunk(canvas, bx, by);
    canvas.PenWidth = 3;
    canvas.DrawLine(
        tailX - 80, tailY, static_cast<float>(mx - 120), static_cast<float>(my - 45), ArcherYellow);
    canvas.PenWidth = 1;
    DrawHead(canvas, bx, by);
    DrawBowArc(canvas, tailX, tailY, headX, headY);
}

// The archer after the shot, at its fixed place, holding the bow upright unless it hit.
void DrawShotArcher(Canvas& canvas, bool hit)
{
    const float bx = ShotBodyX, by = ShotBodyY;
    DrawTrunk(canvas, bx, by);
    canvas.PenWidth = 3;
    canvas.DrawLine(bx, by, bx + 135, by - 45, ArcherYellow);
    canvas.PenWidth = 2;
    if (!hit)
        canvas.DrawLine(bx + 135, by + 300, bx + 135, by - 615, BowBlue);
    canvas.PenWidth = 1;
    canvas.DrawLine(bx, by, bx + 135, by - 45, Black);
    DrawHead(canvas, bx, by);
}

// The target on its pole, then the arrow and its marker disc on top of everything.
void DrawTargetAndArrow(Canvas& canvas, const SceneState& s, float tailX, float tailY, float headX,
    float headY, double mx, double my)
{
    canvas.FillMode = Fill::Solid;
    canvas.FillColor = TargetRed;
    canvas.DrawCircle(s.TargetX, s.TargetY, TargetDiscRadius, TargetRed);
    canvas.DrawLine(s.TargetX, s.TargetY, s.TargetX, 0, TargetRed);
    canvas.DrawLine(tailX, tailY, headX, headY, Black);
    canvas.FillColor = Magenta;
    canvas.DrawCircle(static_cast<float>(mx), static_cast<float>(my), MarkerRadius, Magenta);
}

} // namespace

void DrawBackground(Canvas& canvas, const SceneState& s)
{
    canvas.ClearCanvas();
    const float width = s.CanvasWidth, height = s.CanvasHeight;
    for (int k = 0; k < SkyStripes; ++k) {
        const float top = height - StripeHeight * k;
        canvas.FillBox(0, top, width, top - StripeHeight, SkyColour(k));
    }
    canvas.FillBox(0, MeadowTop, width, 0, MeadowColour);
}

void DrawScene(
    Canvas& canvas, const SceneState& s, float& tailX, float& tailY, float& headX, float& headY)
{
    DrawBackground(canvas, s);
    if (s.Measure.Grid)
        DrawGrid(canvas, s);
    // Kept trails lie under the archer, the target and the arrow: a flight's redraw repeats
    // them from one step to the next, and the canvas lays such a repeat down cheaply.
    DrawKeptTrails(canvas, s);
    canvas.FillMode = Fill::Solid;
    PullTail(s, tailX, tailY, headX, headY);
    // The marker sits four fifths of the way from tail to head.
    const double mx = 0.2 * tailX + 0.8 * headX;
    const double my = 0.2 * tailY + 0.8 * headY;
    if (s.Shot)
        DrawShotArcher(canvas, s.Hit);
    else
        DrawAimingArcher(canvas, tailX, tailY, headX, headY, mx, my);
    DrawTargetAndArrow(canvas, s, tailX, tailY, headX, headY, mx, my);
}

LabelBox ArcherBox(const SceneState& s)
{
    float left = 0, right = 0, bottom = 0, top = 0;
    auto take = [&](double x, double y) {
        left = std::min(left, static_cast<float>(x));
        right = std::max(right, static_cast<float>(x));
        bottom = std::min(bottom, static_cast<float>(y));
        top = std::max(top, static_cast<float>(y));
    };
    float bx = ShotBodyX, by = ShotBodyY;
    if (!s.Shot) {
        float tailX = s.TailX, tailY = s.TailY;
        PullTail(s, tailX, tailY, s.HeadX, s.HeadY);
        bx = AimingBodyX(tailX, s.HeadX);
        by = AimingBodyY(tailY);
        left = right = tailX;
        bottom = top = tailY;
        take(s.HeadX + MarkerRadius, s.HeadY);
        // The bow's arc, a quarter turn around the tail, and its strings' ends.
        const double theta = ArrowAngle(tailX, tailY, s.HeadX, s.HeadY);
        for (int i = 0; i <= 8; ++i) {
            const double turn = theta - std::numbers::pi / 4 + i * std::numbers::pi / 16;
            take(tailX + BowRadius * std::cos(turn), tailY + BowRadius * std::sin(turn));
        }
    } else {
        left = right = bx;
        bottom = top = by;
        take(bx + 135, by + 300); // the upright bow
    }
    take(bx - BodyRadius / BodyAspect, by - FeetBelowBody);
    take(bx + 45, by + HeadRise + HeadRadius);
    return { { left, top }, right - left, top - bottom };
}

void DrawTrail(Canvas& canvas, const SceneState& s, std::int16_t samples)
{
    constexpr Rgb TrailColour { 0, 0, 0 };
    for (std::int16_t i = 0; i < samples; ++i)
        canvas.SetPoint(s.TrailX[i], s.TrailY[i], TrailColour);
}
