// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"

// The colours of the scene.
inline constexpr Rgb MeadowColour { 0, 255, 155 };
inline constexpr Rgb ArcherYellow { 255, 255, 0 }; // body, legs, the arm's wide stroke
inline constexpr Rgb SkinColour { 255, 180, 200 }; // inside of the head
inline constexpr Rgb Black { 0, 0, 0 }; // feet, the arm's centre line, the arrow
inline constexpr Rgb BowBlue { 0, 0, 255 };
inline constexpr Rgb Magenta { 255, 0, 255 }; // bow strings, marker disc
inline constexpr Rgb TargetRed { 255, 0, 0 };

// Sky stripe k (0 at the top, 155 at the bottom), from blue to white.
constexpr Rgb SkyColour(int k)
{
    const auto light = static_cast<std::uint8_t>(k + 100);
    return { light, light, 255 };
}
