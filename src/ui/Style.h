#pragma once

#include <QProxyStyle>

// The program's look: the platform's style, but for two things it would otherwise read from
// image files while the window is first built and painted.
// - Over the Fusion style, a frame's box is drawn with lines and fills, sharp at every pixel
//   ratio, in the colours of Fusion's frame picture. A frame without a title is only its box:
//   Fusion would measure a bold title font for it all the same. Other styles draw their own.
// - The icon of the menu bar's overflow button (shown only when the menus do not fit) is read
//   when it is first shown, not when the menu bar is built.
class Style : public QProxyStyle {
public:
    // Over the given style (which it takes), or over the application's default style.
    explicit Style(QStyle* base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    bool DrawsFrames() const;
};

// Makes Style the application's style unless it is already.
void UseProgramStyle();
