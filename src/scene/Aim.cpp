// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"

#include "scene/Number.h"

#include <algorithm>
#include <cmath>
#include <limits>

void ResetArrow(SceneState& s)
{
    s.ArrowLength = 800;
    s.TailX = 610;
    s.TailY = 1125;
    s.HeadX = 1105;
    s.HeadY = 1125;
}

void UpdateAimPoint(SceneState& s)
{
    s.AimX = s.TargetX;
    const double run = static_cast<double>(s.HeadX) - s.TailX;
    const double rise = static_cast<double>(s.HeadY) - s.TailY;
    if (run == 0) {
        // An exactly vertical arrow: its line meets the target's vertical nowhere; put the aim
        // point as high (or low) as a float goes, where a nearly vertical arrow would put it.
        const float far = std::numeric_limits<float>::max();
        s.AimY = rise >= 0 ? far : -far;
        return;
    }
    const double aimY = s.HeadY + (static_cast<double>(s.TargetX) - s.HeadX) / run * rise;
    const double far = std::numeric_limits<float>::max();
    // A nearly vertical arrow can put the aim point beyond what a float holds.
    s.AimY = static_cast<float>(std::isnan(aimY) ? aimY : std::clamp(aimY, -far, far));
}

void ComputeAim(SceneState& s, std::string_view angleText, std::string_view speedText)
{
    AimAt(s, ToNumber(angleText), ToNumber(speedText));
}

void AimAt(SceneState& s, double degrees, double v)
{
    s.AngleRad = (ProgramPi * degrees) / 180;
    const double root = std::sqrt(static_cast<double>(s.MetresPerUnit));
    s.Vx = (std::cos(s.AngleRad) * v) / root;
    s.Vy = (std::sin(s.AngleRad) * v) / root;
    s.TailX = static_cast<float>(s.HeadX + s.ArrowLength * std::cos(s.AngleRad + ProgramPi));
    s.TailY = static_cast<float>(s.HeadY + s.ArrowLength * std::sin(s.AngleRad + ProgramPi));
    UpdateAimPoint(s);
}
