// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SceneState.h"

#include <string>

// What a screen reader reads out for the canvas: where the arrow head and the target stand in
// metres, whether the arrow is on the bow, in flight or has landed and whether the last shot
// hit, and the message line of a worked solution when one is shown (message empty when none
// is; its line breaks are read as blanks). A place that is not a number, or lies farther than
// ReachMetres out, is not read out: one sentence says that it lies too far out, as the
// message line does.
std::string DescribeScene(const SceneState& s, const std::string& message, bool flying);
