// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Redraw.h"

#include "draw/SceneRenderer.h"

void RedrawScene(SceneState& s, MainView& v)
{
    DrawScene(v.Picture(), s, s.TailX, s.TailY, s.HeadX, s.HeadY);
}

void HideLabel7(MainView& v)
{
    for (int i = 0; i < 8; ++i)
        v.ShowLabel7(i, false);
}
