#pragma once

#include "scene/SceneState.h"

#include <string>

// What a screen reader reads out for the canvas: where the arrow head and the target stand in
// metres, whether the last shot hit, and the message line of a worked solution when one is
// shown (message empty when none is; its line breaks are read as blanks).
std::string DescribeScene(const SceneState& s, const std::string& message);
