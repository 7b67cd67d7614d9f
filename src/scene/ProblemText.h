// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <string>

// The statements of the three problems and the hint about the movable target, as the problem
// window shows them: lines separated by a carriage return, an empty line between blocks.
std::string ProblemStatements();
