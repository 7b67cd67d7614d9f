#pragma once

#include <string>

class QLabel;
class QFont;
class QRect;
class QString;

// Small pieces of the window toolkit that the windows share.

// The title of the program's message boxes.
inline constexpr const char* ApplicationTitle = "bowshot";

// A length of the layout in twips as logical pixels (15 twips per pixel), rounded.
int Px(int twips);
// A rectangle of the layout (left, top, width, height in twips) in logical pixels.
QRect PxRect(int left, int top, int width, int height);

// The layout names "Bookman Old Style", "Arial" and "MS Sans Serif": maps them onto the
// metric-compatible fonts that the system has. Safe to call more than once.
void InstallFontSubstitutions();
// A font of the layout by name and size in points.
QFont LayoutFont(const char* family, double points, bool bold);

// A caption as a label shows it: a carriage return (character 13) starts a new line.
QString CaptionText(const std::string& caption);
void SetCaption(QLabel* label, const std::string& caption);
