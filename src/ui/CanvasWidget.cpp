// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/CanvasWidget.h"

#include "qtcanvas/ImageCanvas.h"
#include "ui/Toolkit.h"

#include <QLabel>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FocusFrameWidth = 3; // logical pixels
constexpr float KeyStep = 50; // scene units: 0.5 m
constexpr float FineKeyStep = 5; // 0.05 m

} // namespace

CanvasWidget::CanvasWidget(QSize size, QWidget* parent)
    : QWidget(parent)
{
    // Reached with Tab, not taken by a click: a drag leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The scene keeps its physics axes in a language written right to left: x grows to the
    // right, as in every textbook's graph.
    setLayoutDirection(Qt::LeftToRight);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    setCursor(Qt::CrossCursor);
    // Moves are reported with no button held too: the pointer read-out follows them.
    setMouseTracking(true);
    image_ = std::make_unique<ImageCanvas>(size.width(), size.height(), devicePixelRatioF());
    // Text on the canvas in the layout's fonts, as the form's controls have them.
    image_->SetFontFamilies(LayoutFamily);
    // What is drawn is shown at the next paint; only the part that changed is repainted.
    image_->SetChangeListener([this](const QRect& changed) { update(changed); });
}

CanvasWidget::~CanvasWidget() = default;

Canvas& CanvasWidget::Picture()
{
    return *image_;
}

const QImage& CanvasWidget::Image() const
{
    return image_->Image();
}

const UserScale& CanvasWidget::Scale() const
{
    return image_->Scale();
}

namespace {

// A label's pixel position. A place far off the canvas (wild inputs put labels at 1e38 units)
// is held at a distance that widget coordinates can take; one that is no number goes there too.
int LabelPixel(double pixel)
{
    constexpr double Far = 100000;
    if (std::isnan(pixel))
        return static_cast<int>(-Far);
    return static_cast<int>(std::lround(std::clamp(pixel, -Far, Far)));
}

} // namespace

void CanvasWidget::PlaceLabel(QLabel* label, float left, float top)
{
    placed_.insert(label, QPointF(left, top));
    const UserScale& scale = Scale();
    label->move(LabelPixel(scale.ToPixelX(left)), LabelPixel(scale.ToPixelY(top)));
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    MatchScreen();
}

void CanvasWidget::MatchScreen()
{
    // A zoom lays the labels out at their designed places after the canvas took its size:
    // they go back to theirs, with the new picture or without one.
    if (image_->LogicalSize() != size() || image_->DevicePixelRatio() != devicePixelRatioF())
        NewPicture();
    else
        PlaceLabelsAgain();
}

void CanvasWidget::NewPicture()
{
    const bool kept = image_->Resize(width(), height(), devicePixelRatioF());
    PlaceLabelsAgain();
    if (!kept && PictureLost)
        PictureLost();
}

void CanvasWidget::PlaceLabelsAgain()
{
    const UserScale& scale = Scale();
    for (auto at = placed_.cbegin(); at != placed_.cend(); ++at) {
        at.key()->move(
            LabelPixel(scale.ToPixelX(at.value().x())), LabelPixel(scale.ToPixelY(at.value().y())));
    }
}

float CanvasWidget::LabelWidth(const QLabel* label) const
{
    return static_cast<float>(Scale().FromPixelsW(label->width()));
}

float CanvasWidget::LabelHeight(QLabel* label) const
{
    KeepTextWhole(label);
    return static_cast<float>(Scale().FromPixelsH(label->height()));
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_->PaintUnmade(painter, event->region())) {
        // The window's first frame was painted without a picture; it is made once the frame
        // is shown.
        QTimer::singleShot(0, this, [this] { image_->Image(); });
    } else {
        const QImage& image = Image();
        const qreal ratio = image.devicePixelRatio();
        // Part by part: the parts that changed lie scattered over the picture.
        for (const QRect& dirty : event->region()) {
            const QRectF source(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio,
                dirty.height() * ratio);
            painter.drawImage(QRectF(dirty), image, source);
        }
    }
    // The keyboard's place: a frame in the highlight colour along the edges.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth * 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect());
    }
}

void CanvasWidget::UpdateFocusFrame()
{
    const QRect r = rect();
    const int w = FocusFrameWidth;
    update(QRegion(r) - QRegion(r.adjusted(w, w, -w, -w)));
}

void CanvasWidget::focusInEvent(QFocusEvent* event)
{
    UpdateFocusFrame();
    QWidget::focusInEvent(event);
}

void CanvasWidget::focusOutEvent(QFocusEvent* event)
{
    UpdateFocusFrame();
    QWidget::focusOutEvent(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const float step = event->modifiers() & Qt::ShiftModifier ? FineKeyStep : KeyStep;
    float dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = step;
        break;
    case Qt::Key_Down:
        dy = -step;
        break;
    default:
        if (OtherKey && OtherKey(event->key())) {
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (KeyMove)
        KeyMove(dx, dy);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    held_ = true;
    if (HoverEnd)
        HoverEnd();
    Report(MouseDown, event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (held_ && event->buttons() == Qt::NoButton)
        LoseButton();
    Report(MouseMove, event);
    if (!held_)
        Report(Hover, event);
}

void CanvasWidget::leaveEvent(QEvent* event)
{
    if (HoverEnd)
        HoverEnd();
    QWidget::leaveEvent(event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    held_ = false;
    Report(MouseUp, event);
}

void CanvasWidget::LoseButton()
{
    held_ = false;
    if (ButtonLost)
        ButtonLost();
}

void CanvasWidget::Report(
    const std::function<void(float, float)>& handler, QMouseEvent* event) const
{
    event->accept();
    if (!handler)
        return;
    const UserScale& scale = Scale();
    const QPointF at = event->position();
    handler(
        static_cast<float>(scale.FromPixelX(at.x())), static_cast<float>(scale.FromPixelY(at.y())));
}
