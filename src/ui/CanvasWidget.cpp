#include "ui/CanvasWidget.h"

#include "draw/ImageCanvas.h"
#include "ui/Toolkit.h"

#include <QLabel>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

void CanvasWidget::PlaceLabel(QLabel* label, float left, float top) const
{
    const UserScale& scale = Scale();
    label->move(LabelPixel(scale.ToPixelX(left)), LabelPixel(scale.ToPixelY(top)));
}

float CanvasWidget::LabelWidth(const QLabel* label) const
{
    return static_cast<float>(Scale().FromPixelsW(label->width()));
}

float CanvasWidget::LabelHeight(QLabel* label) const
{
    KeepOneLine(label);
    return static_cast<float>(Scale().FromPixelsH(label->height()));
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QImage& image = Image();
    const qreal ratio = image.devicePixelRatio();
    // Part by part: the parts that changed lie scattered over the picture.
    for (const QRect& dirty : event->region()) {
        const QRectF source(
            dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio);
        painter.drawImage(QRectF(dirty), image, source);
    }
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    held_ = true;
    Report(MouseDown, event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (held_ && event->buttons() == Qt::NoButton)
        LoseButton();
    Report(MouseMove, event);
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
