// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

// The form's measures and the rules of where its windows go, the same for every front end. The
// measures are twips of the layout (15 to a logical pixel at zoom 1).

// The designed form, without the menu bar and the status line.
inline constexpr int FormWidthTwips = 11880;
inline constexpr int FormHeightTwips = 8580;
// The form fills the screen or the window but for a hundredth around it.
inline constexpr double FormFitMargin = 0.99;
// The status line stands this far under the form and has room for two lines.
inline constexpr int StatusGapTwips = 60;
inline constexpr int StatusLines = 2;
// A label's caption ends at least this far before the field beside it: it is drawn smaller
// rather than touch the field.
inline constexpr int CaptionGapTwips = 60;

// A fixed zoom lies from MinZoom to MaxZoom (the command line's --zoom, the settings, the View
// menu). Each Zoom In makes the form ZoomStep times larger, each Zoom Out undoes one.
inline constexpr double MinZoom = 0.5;
inline constexpr double MaxZoom = 4.0;
inline constexpr double ZoomStep = 1.2;
// The zoom steps (Zoom In: 1, Zoom Out: -1) away from zoom, to the hundredth, held within
// MinZoom and MaxZoom.
double SteppedZoom(double zoom, int steps);

// The Problems window: its designed size, its text's margins (left, top, right, bottom) and
// font size, and how far it keeps from the canvas's left edge, as the message line does.
inline constexpr int ProblemsWidthTwips = 9300;
inline constexpr int ProblemsHeightTwips = 6360;
inline constexpr int ProblemsMarginTwips[4] { 240, 240, 285, 225 };
inline constexpr double ProblemsPoints = 12;
inline constexpr int ProblemsSkyInsetTwips = 120;

// A rectangle on the screen or the page, y down; Right and Bottom lie just outside it.
struct ScreenBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    bool Empty() const { return !(Right > Left && Bottom > Top); }
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// A window of the wanted size placed in room so that it covers nothing of keepClear (the
// target and the reach within which a press picks it up): of the four parts of room above,
// below, left and right of keepClear it takes the one that shows most of the window at its
// full size (the first of them on a tie), at that part's upper-left corner, and is made no
// larger than the part. Empty when no part has room.
ScreenBox PlaceClearOf(
    const ScreenBox& room, const ScreenBox& keepClear, double wantedWidth, double wantedHeight);
