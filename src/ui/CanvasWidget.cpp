#include "ui/CanvasWidget.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

CanvasWidget::CanvasWidget(QSize size, QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size);
    setCursor(Qt::CrossCursor);
    // Moves are reported with no button held too: the pointer read-out follows them.
    setMouseTracking(true);
    image_ = std::make_unique<ImageCanvas>(size.width(), size.height(), devicePixelRatioF());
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

void CanvasWidget::PlaceLabel(QLabel* label, float left, float top) const
{
    const UserScale& scale = Scale();
    label->move(qRound(scale.ToPixelX(left)), qRound(scale.ToPixelY(top)));
}

float CanvasWidget::LabelWidth(const QLabel* label) const
{
    return static_cast<float>(Scale().FromPixelsW(label->width()));
}

float CanvasWidget::LabelHeight(const QLabel* label) const
{
    return static_cast<float>(Scale().FromPixelsH(label->height()));
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const qreal ratio = Image().devicePixelRatio();
    const QRectF source(
        dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio);
    painter.drawImage(QRectF(dirty), Image(), source);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    Report(MouseDown, event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    Report(MouseMove, event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Report(MouseUp, event);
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
