// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "draw/Celebrate.h"

#include "draw/Palette.h"

namespace {

// A straight segment between two scene points; a pose is one bow stroke and one arm stroke, erased
// by drawing them again.
struct Stroke {
    float x1, y1, x2, y2;
};

// Uses whatever PenWidth the caller last set, so each caller sets it first: 2 for the bow, 1 for
// the arm.
void Draw(Canvas& canvas, const Stroke& s, Rgb colour)
{
    canvas.DrawLine(s.x1, s.y1, s.x2, s.y2, colour);
}

} // namespace

Task<void> Celebrate(Canvas& canvas, SceneState& s, float x, float y, ActionStack& actions)
{
    // The raised bow is the lowered one shifted 300 units up; both are 915 long on the vertical x
    // + 135.
    const Stroke loweredBow { x + 135, y + 300, x + 135, y - 615 };
    const Stroke raisedBow { x + 135, y + 600, x + 135, y - 315 };
    // Both arms reach the bow's line from the body centre, ending 45 below y lowered and 15 above
    // raised.
    const Stroke loweredArm { x, y, x + 135, y - 45 };
    const Stroke raisedArm { x, y, x + 135, y + 15 };

    canvas.PenWidth = 2;
    Draw(canvas, loweredBow, MeadowColour);
    canvas.PenWidth = 1;
    Draw(canvas, loweredArm, ArcherYellow);
    // StepCount 0, 1 and 2 give three raises.
    for (s.StepCount = 0; s.StepCount <= 2; ++s.StepCount) {
        canvas.PenWidth = 2;
        Draw(canvas, raisedBow, BowBlue);
        canvas.PenWidth = 1;
        Draw(canvas, raisedArm, Black);
        const bool raisedHeld = co_await actions.WaitMs(100);
        if (!raisedHeld) {
            canvas.PenWidth = 1;
            co_return;
        }
        Draw(canvas, raisedArm, ArcherYellow);
        Draw(canvas, loweredArm, Black);
        canvas.PenWidth = 2;
        Draw(canvas, raisedBow, MeadowColour);
        Draw(canvas, loweredBow, BowBlue);
        const bool loweredHeld = co_await actions.WaitMs(100);
        // Cut short here, the bow was last drawn at width 2, so PenWidth goes back to 1.
        if (!loweredHeld) {
            canvas.PenWidth = 1;
            co_return;
        }
        Draw(canvas, loweredBow, MeadowColour);
        canvas.PenWidth = 1;
        Draw(canvas, loweredArm, ArcherYellow);
    }
    // The third lowering was wiped inside the loop; the lowered pose is drawn again to end as it
    // began.
    canvas.PenWidth = 2;
    Draw(canvas, loweredBow, BowBlue);
    canvas.PenWidth = 1;
    Draw(canvas, loweredArm, Black);
}
