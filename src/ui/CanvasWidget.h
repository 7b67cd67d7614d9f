// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/Canvas.h"
#include "draw/UserScale.h"

#include <QHash>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>

class ImageCanvas;
class QLabel;

// The canvas Picture1: keeps its picture in an image at the screen's device pixel ratio and
// only copies it in paintEvent. Reports the mouse in user coordinates and places the labels
// that stand on it by user coordinates, both through the image's user scale.
class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    // size in logical pixels.
    CanvasWidget(QSize size, QWidget* parent);
    ~CanvasWidget() override;

    // The surface to draw on: everything drawn is shown at the next paint.
    Canvas& Picture();
    // The picture as drawn, at the device pixel ratio of the screen.
    const QImage& Image() const;
    // User coordinates <-> logical pixels of this widget.
    const UserScale& Scale() const;

    // A label on the canvas: (left, top) is its upper-left corner in user coordinates.
    void PlaceLabel(QLabel* label, float left, float top);
    float LabelWidth(const QLabel* label) const;
    // At least one line of the label's font.
    float LabelHeight(QLabel* label) const;

    // Button down, move and button up, in user coordinates; any button.
    std::function<void(float x, float y)> MouseDown, MouseMove, MouseUp;
    // A button went down on the canvas, and a move shows no button held, though no release
    // came (it went to a message box, or outside the window while the pointer was away).
    // Reported before the move.
    std::function<void()> ButtonLost;
    // An arrow key while the canvas has the focus: the step in user coordinates (0.5 m, with
    // Shift 0.05 m, in the direction of the arrow).
    std::function<void(float dx, float dy)> KeyMove;
    // The pointer moves with no button held, in user coordinates; and it left the canvas or a
    // button went down.
    std::function<void(float x, float y)> Hover;
    std::function<void()> HoverEnd;
    // Any other key while the canvas has the focus: true when it was taken, else it goes on to
    // the window.
    std::function<bool(int key)> OtherKey;
    // At a new size or pixel ratio the picture is drawn again by itself, all that was drawn
    // since the last clear. Where that was more than the canvas keeps, the new picture is
    // white and this is called: the scene must be drawn again. Either way the labels on the
    // canvas are already where their user coordinates say.
    std::function<void()> PictureLost;
    // Follows the widget's size and the screen's pixel ratio: a new picture when either changed
    // (a hidden widget gets no resize event until it is shown), and the labels at their places
    // (a zoom moves them).
    void MatchScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Report(const std::function<void(float, float)>& handler, QMouseEvent* event) const;
    void LoseButton();
    void UpdateFocusFrame();
    void NewPicture();
    void PlaceLabelsAgain();

    std::unique_ptr<ImageCanvas> image_;
    bool held_ = false; // a press came, its release not yet
    QHash<QLabel*, QPointF> placed_; // labels on the canvas by the user coordinates of their corner
};
