#pragma once

#include <QProxyStyle>

// The program's look: the platform's style, but for two things it would otherwise read from
// image files while the window is first built and painted.
// - A frame's box is drawn with lines and fills, sharp at every pixel ratio, in the colours
//   of the style's own frame picture. A frame without a title is only its box: the base style
//   would measure a bold title font for it all the same.
// - The icon of the menu bar's overflow button (shown only when the menus do not fit) is read
//   when it is first shown, not when the menu bar is built.
class Style : public QProxyStyle {
public:
    Style();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};

// Makes Style the application's style unless it is already.
void UseProgramStyle();
