// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"

#include <cstdint>

// The commands of the main window: plain procedures over the scene state and the window's
// view. The window only wires its events to them.

// The scene as the program starts: the canvas's size in scene units and its user scale, the
// background, the arrow at home, the target at its start place, the first redraw.
void StartScene(SceneState& s, MainView& v, std::int16_t canvasWidth, std::int16_t canvasHeight);

// RESET (Command1): sets the time step and resets the scene.
void Command1Click(SceneState& s, MainView& v);
// Enables ADJUST and the velocity diagram, withdraws the solutions, clears the trail, puts
// the arrow home, redraws and writes the read-outs.
void ResetScene(SceneState& s, MainView& v);
// ADJUST (Command4): aims the arrow from the two inputs, redraws (with the construction when
// it was chosen) and offers SHOOT.
void Command4Click(SceneState& s, MainView& v);
// SHOOT (Command2): flies the arrow from its home position; afterwards only RESET leads on. It
// returns at the flight's first wait; the flight goes on on the window's actions.
void Command2Click(SceneState& s, MainView& v);
// QUIT (Command3): ends the program at once, with no question.
void Command3Click(MainView& v);
// An edit of either input: the value must be confirmed with ADJUST before the next shot.
void Text1Change(MainView& v);
// Enter in either input: ADJUST, when it is enabled.
void Text1Enter(SceneState& s, MainView& v);
// Hides the message line and withdraws SHOOT and the four solution items.
void LockSolutions(MainView& v);
// Applies the enabled states; when they withdraw the button that has the focus, the focus goes
// to next (if enabled), the command that comes next, before the button is withdrawn, so that it
// never passes through the toolkit's next stop (QUIT after SHOOT).
void EnableKeepingFocus(MainView& v, const EnabledStates& states, Control next);

// The menu items of the worked solutions. Like RESET, ADJUST and a drop of the target, each
// ends a running flight before it acts. Problem 1 (MotionClick) returns at the demonstration's
// first wait; asked for again while it runs, the demonstration starts over.
void GeometryClick(SceneState& s, MainView& v);
void MotionClick(SceneState& s, MainView& v);
void BestAngleClick(SceneState& s, MainView& v);
void AngleClick(SceneState& s, MainView& v);
void VelocityDiagramClick(SceneState& s, MainView& v);
