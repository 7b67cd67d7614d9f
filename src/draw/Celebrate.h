#pragma once

#include "draw/Canvas.h"
#include "scene/SceneState.h"

#include <cstdint>
#include <functional>

// A pause that keeps the window alive; the window layer supplies it.
using WaitFunction = std::function<void(std::int16_t ms)>;

// The archer, standing in the after-shot pose with its body centre at (x, y), raises and
// lowers its bow three times. Draws single strokes and erases them by drawing them again in
// the colour beneath; uses s.StepCount as its loop counter and leaves PenWidth 1.
void Celebrate(Canvas& canvas, SceneState& s, float x, float y, const WaitFunction& waitMs);
