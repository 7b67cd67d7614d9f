// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "support/FakeSolutionWindow.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include "scene/Aim.h"
#include "scene/SceneState.h"
#include "scene/SolutionMath.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

// The scene after RESET and ADJUST with the given inputs: the head at its home position
// (1105, 1125), the arrow along the angle, on the canvas of the main window.
inline SceneState AimedScene(const char* angle = "45", const char* speed = "20",
    float targetX = StartTargetX, float targetY = StartTargetY)
{
    SceneState s = StartState();
    s.TargetX = targetX;
    s.TargetY = targetY;
    ComputeAim(s, angle, speed);
    return s;
}

// Every coordinate that reached the canvas is a number.
inline bool CallsFinite(const RecordingCanvas& canvas)
{
    return std::all_of(canvas.calls.begin(), canvas.calls.end(), [](const DrawCall& c) {
        const std::vector<float> args = Arguments(c);
        return std::all_of(args.begin(), args.end(), [](float v) { return std::isfinite(v); });
    });
}

inline bool ShowsUndefined(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// No caption, message or error text of the window shows an undefined number, and every label
// stands at a place that is a number.
template <typename Interface>
bool WindowShowsOnlyNumbers(const RecordingSolutionWindow<Interface>& w)
{
    auto clean = [](const std::string& text) { return !ShowsUndefined(text); };
    return std::all_of(w.messages.begin(), w.messages.end(), clean)
        && std::all_of(w.label7.begin(), w.label7.end(), clean)
        && std::all_of(w.errors.begin(), w.errors.end(), clean)
        && std::all_of(w.label7Place.begin(), w.label7Place.end(),
            [](const auto& p) { return std::isfinite(p.left) && std::isfinite(p.top); });
}

inline bool Near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}
