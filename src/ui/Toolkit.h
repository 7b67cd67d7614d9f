// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Catalogue.h"
#include "ui/AppIdentity.h"

#include <initializer_list>
#include <string_view>

#include <string>

class QLabel;
class QFont;
class QRect;
class QString;
class QWidget;

// Small pieces of the window toolkit that the windows share.

// A text of the catalogue in the language in force (Say), as Qt holds it.
QString Said(const Message& message, std::initializer_list<std::string_view> args = {});

// The title of the program's message boxes.
inline constexpr const char* ApplicationTitle = ApplicationName;

// A length of the layout in twips as logical pixels (15 twips per pixel), rounded.
int Px(int twips);
// A rectangle of the layout (left, top, width, height in twips) in logical pixels.
QRect PxRect(int left, int top, int width, int height);

// The installed family for a font name of the layout: the name itself if the system has it,
// else its metric-compatible stand-in ("Bookman Old Style" -> "URW Bookman", from the foundry
// of its OpenType faces where several foundries make it; "Arial" and "MS Sans Serif" ->
// "Liberation Sans") if that is installed, else the name unchanged.
QString LayoutFamily(const QString& family);
// A font of the layout by name and size in points, in the family LayoutFamily finds.
QFont LayoutFont(const char* family, double points, bool bold);

// The system's font for this kind of widget (menus, message boxes) at zoom times its size. Every
// attribute is set, so that the widget does not take the attributes of its window's font.
QFont SystemFontAt(const QWidget* widget, double zoom);

// A caption as a label shows it: a carriage return (character 13) starts a new line.
QString CaptionText(const std::string& caption);
void SetCaption(QLabel* label, const std::string& caption);
// The layout's label sizes were made for a coarser screen font: a label is never cut lower than
// one line of its font, so descenders stay visible; a one-line label is never narrower than its
// text, and a label that wraps (the message line) never lower than its lines. Measuring a font
// loads it.
void KeepTextWhole(QLabel* label);
// The same each time the label is shown: a hidden label gets its line height then, and its font
// is loaded then; ApplyZoom leaves such a label to it while it is hidden and has no text.
void KeepTextWholeWhenShown(QLabel* label);

// A caption that must show whole in its box (a button's, a frame's title, a one-line label's):
// where it is longer than the box, it is drawn in a smaller size of its font, just small enough
// to fit, as the input fields do. ApplyZoom fits the marked ones at each zoom.
void MarkCaptionFitted(QWidget* widget);
void FitCaption(QWidget* widget);

// The form at one zoom. Every widget inside root keeps the place, size and font size it was
// built with (the design at zoom 1, 15 twips to a logical pixel) and is laid out again at
// zoom times them: places and sizes rounded to whole pixels, fonts scaled in points. The
// canvas gets its new size through its own resize (it keeps its picture at the new size).
void ApplyZoom(QWidget* root, double zoom);
// A font at zoom times its size in points.
QFont ZoomedFont(const QFont& font, double zoom);
// A widget built at a zoom: its designed font (the size that ApplyZoom zooms from) is set at
// zoom times its size, so that no font is loaded at the designed size first.
void SetDesignFont(QWidget* widget, const QFont& design, double zoom);
// The largest zoom at which a design of this size (logical pixels at zoom 1) fits the area,
// below 1 too where the area is smaller; never below a tenth.
double FitZoom(
    double availableWidth, double availableHeight, double designWidth, double designHeight);
