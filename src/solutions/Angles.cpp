// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "solutions/Solutions.h"

#include "scene/SolutionMath.h"

// Needs no input field: the message comes from the scene alone, whereas ShowPossibleAngles reads
// the typed speed.
void ShowBestAngle(const SceneState& s, SolutionWindow& w)
{
    const std::string message = BestAngleMessage(s);
    w.ShowMessage(true);
    w.SetMessage(message);
}

void ShowPossibleAngles(const SceneState& s, SolutionWindow& w)
{
    const AnglesAnswer answer = PossibleAngles(s, w.SpeedText());
    // A speed that is too slow opens an information box, a hint rather than a fault, and leaves
    // the message line as it was.
    if (answer.TooSlow) {
        w.ShowInformation(answer.Text);
        return;
    }
    w.ShowMessage(true);
    w.SetMessage(answer.Text);
}
