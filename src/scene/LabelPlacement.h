// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/SolutionMath.h"

// Where a label on the canvas stands whole. Scene units, y up: the canvas runs from 0 to
// canvasWidth across and from 0 to canvasHeight up, and a label hangs from its upper-left
// corner (Left, Top) down and to the right, width by height.
//
// wanted is where the drawing puts the label beside (pointX, pointY), the place it tells
// about. Along each axis where the label would leave the canvas it goes to the other side of
// that place, as far from it as it was meant to be; where it leaves the canvas there too (or
// the place itself lies off the canvas), it stands against the edge it crosses, and a label
// larger than the canvas starts at its left or top edge. Where any of the numbers is not
// finite, wanted is kept as it is: the canvas holds such labels far away.
LabelPlace PlaceLabelWhole(LabelPlace wanted, float pointX, float pointY, float width, float height,
    float canvasWidth, float canvasHeight);
