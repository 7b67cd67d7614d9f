// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/ImageCanvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal MaxDevicePixelRatio = 16;
// Three bytes a pixel: the picture of a canvas that fills a 4K screen is a quarter smaller than
// with four, and the colours are the same.
constexpr QImage::Format PictureFormat = QImage::Format_RGB888;

// A copy of a picture with more runs of equal pixels than this per row, on average, is not
// kept: copying it back would cost as much as painting it.
constexpr std::size_t MaxRunsPerRow = 16;

QRect ToQRect(const PixelRect& r)
{
    return { r.X, r.Y, r.Width, r.Height };
}

PixelRect ToPixelRect(const QRect& r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

QRect LogicalRect(const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    return QRectF(0, 0, image.width() / ratio, image.height() / ratio).toAlignedRect();
}

// The device pixels of a logical area, within the image.
QRect DeviceRect(const QImage& image, const QRect& area)
{
    const qreal ratio = image.devicePixelRatio();
    const QRectF scaled(
        area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
    return scaled.toAlignedRect() & image.rect();
}

} // namespace

ImageCanvas::ImageCanvas(int widthPx, int heightPx, qreal devicePixelRatio)
    : CachedCanvas(std::max(widthPx, 1), std::max(heightPx, 1))
    , widthPx_(std::max(widthPx, 1))
    , heightPx_(std::max(heightPx, 1))
    , designWidthPx_(widthPx_)
    , designHeightPx_(heightPx_)
{
    SetDevicePixelRatio(devicePixelRatio);
}

ImageCanvas::ImageCanvas(ImageCanvas&&) noexcept = default;
ImageCanvas& ImageCanvas::operator=(ImageCanvas&&) noexcept = default;
ImageCanvas::~ImageCanvas() = default;

bool ImageCanvas::SetDevicePixelRatio(qreal devicePixelRatio)
{
    return NewPicture(devicePixelRatio);
}

bool ImageCanvas::Resize(int widthPx, int heightPx, qreal devicePixelRatio)
{
    widthPx_ = std::max(widthPx, 1);
    heightPx_ = std::max(heightPx, 1);
    scale_.WidthPx = widthPx_;
    scale_.HeightPx = heightPx_;
    return NewPicture(devicePixelRatio);
}

double ImageCanvas::Zoom() const
{
    return std::min(double(widthPx_) / designWidthPx_, double(heightPx_) / designHeightPx_);
}

bool ImageCanvas::NewPicture(qreal devicePixelRatio)
{
    const qreal ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio)
        ? std::min(devicePixelRatio, MaxDevicePixelRatio)
        : 1;
    ForgetFrames();
    // The old picture goes at once: the new one is made when it is first needed.
    image_ = QImage();
    ratio_ = ratio;
    pending_ = Made().Whole() && Made().Held() > 0 ? Pending::Repainted : Pending::Made;
    Tell(QRect(0, 0, widthPx_, heightPx_));
    return Made().Whole();
}

QImage& ImageCanvas::Pixels()
{
    if (pending_ == Pending::None)
        return image_;
    const bool repaint = pending_ == Pending::Repainted;
    pending_ = Pending::None;
    image_ = QImage(qCeil(widthPx_ * ratio_), qCeil(heightPx_ * ratio_), PictureFormat);
    image_.setDevicePixelRatio(ratio_);
    image_.fill(Qt::white);
    white_ = true;
    if (repaint)
        PaintMade();
    DrawHeld();
    return image_;
}

// A call given while the picture is still to be made. The scale follows at once (labels and
// the pointer are placed by it), and the part of the picture the call will change is
// reported as if it were painted.
void ImageCanvas::Hold(const DrawCall& call)
{
    if (held_.empty())
        heldCorners_ = Corners();
    held_.push_back(call);
    shown_ = false;
    if (call.What == DrawCall::Op::Scale) {
        const auto& a = call.Args;
        if (UsableCorners({ a[0], a[1], a[2], a[3] }))
            SetCorners({ a[0], a[1], a[2], a[3] });
    } else if (call.What == DrawCall::Op::Clear) {
        Tell(QRect(0, 0, widthPx_, heightPx_));
    } else {
        measuring_ = true;
        Perform(WithSettingsUsed(call));
        measuring_ = false;
    }
}

// The held calls, drawn on the picture just made as they would have been when given.
void ImageCanvas::DrawHeld()
{
    if (held_.empty())
        return;
    const std::vector<DrawCall> held = std::move(held_);
    held_.clear();
    // What the window already shows needs no repaint.
    quiet_ = shown_;
    shown_ = false;
    SetCorners(heldCorners_);
    for (const DrawCall& call : held)
        Draw(call);
    quiet_ = false;
}

bool ImageCanvas::PaintUnmade(QPainter& painter, const QRegion& area)
{
    // At a ratio that is no whole number the window's pixels need not fall on the picture's.
    const QPaintDevice* device = painter.device();
    if (pending_ == Pending::None || device == nullptr || device->devicePixelRatio() != ratio_
        || ratio_ != std::round(ratio_))
        return false;
    // The picture as it would be made: white, the calls it is to be repainted with, the calls
    // held; of these only those from the last clear on show.
    std::size_t from = 0;
    for (std::size_t i = held_.size(); i-- > 0;) {
        if (held_[i].What == DrawCall::Op::Clear) {
            from = i + 1;
            break;
        }
    }
    const bool cleared = from > 0;
    const UserScale present = scale_;
    const CanvasSettings settings = active_;
    // Scales are followed through all the calls held, shapes painted from the last clear on.
    const auto eachHeld = [this, from](const std::function<void(const DrawCall&)>& shape) {
        if (!held_.empty())
            SetCorners(heldCorners_);
        for (std::size_t i = 0; i < held_.size(); ++i) {
            const DrawCall& call = held_[i];
            const auto& a = call.Args;
            if (call.What == DrawCall::Op::Scale) {
                if (UsableCorners({ a[0], a[1], a[2], a[3] }))
                    SetCorners({ a[0], a[1], a[2], a[3] });
            } else if (i >= from) {
                shape(call);
            }
        }
    };
    // White shows where no filled box covers the picture's white: filling it first as well
    // would paint most of a window's first frame twice.
    QRegion white = area;
    if (cleared || pending_ == Pending::Made) {
        eachHeld([this, &white](const DrawCall& call) {
            if (call.What != DrawCall::Op::FillBox)
                return;
            active_ = call.Settings;
            const auto& a = call.Args;
            if (const std::optional<QRectF> box = FillBoxArea(a[0], a[1], a[2], a[3])) {
                // Only the pixels that the box covers whole.
                white -= QRect(QPoint(qCeil(box->left()), qCeil(box->top())),
                    QPoint(qFloor(box->right()) - 1, qFloor(box->bottom()) - 1));
            }
        });
    }
    painter.save();
    painter.setClipRegion(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& part : white)
        painter.fillRect(part, Qt::white);
    direct_ = &painter;
    if (!cleared && pending_ == Pending::Repainted)
        PaintMade();
    eachHeld([this](const DrawCall& call) { Perform(WithSettingsUsed(call)); });
    direct_ = nullptr;
    scale_ = present;
    active_ = settings;
    painter.restore();
    shown_ = true;
    reported_.Clear();
    return true;
}

const QImage& ImageCanvas::Image() const
{
    // Calls are held back only after a clear, which no canvas defined const receives: laying
    // them down changes no const object.
    auto* self = const_cast<ImageCanvas*>(this);
    self->Pixels();
    self->Settle();
    reported_.Clear();
    return image_;
}

void ImageCanvas::SetFontFamilies(std::function<QString(const QString&)> installed)
{
    families_ = std::move(installed);
}

void ImageCanvas::SetChangeListener(std::function<void(const QRect&)> listener)
{
    changed_ = std::move(listener);
    reported_.Clear();
}

void ImageCanvas::Draw(const DrawCall& call)
{
    if (pending_ != Pending::None && held_.size() < MaxHeld) {
        Hold(call);
        return;
    }
    if (call.What == DrawCall::Op::Clear && pending_ == Pending::Repainted)
        pending_ = Pending::Made; // nothing drawn before the clear shows
    if (call.What != DrawCall::Op::Scale)
        Pixels();
    CachedCanvas::Draw(call);
}

void ImageCanvas::Perform(const DrawCall& call)
{
    active_ = call.Settings;
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Line:
        PaintLine(a[0], a[1], a[2], a[3], call.Colour);
        break;
    case DrawCall::Op::Box:
        PaintBox(a[0], a[1], a[2], a[3], call.Colour);
        break;
    case DrawCall::Op::FillBox:
        PaintFillBox(a[0], a[1], a[2], a[3], call.Colour);
        break;
    case DrawCall::Op::Ellipse:
        PaintEllipse(a[0], a[1], a[2], call.Colour, a[3]);
        break;
    case DrawCall::Op::Arc:
        PaintArc(a[0], a[1], a[2], call.Colour, a[3], a[4]);
        break;
    case DrawCall::Op::Point:
        PaintPoint(a[0], a[1], call.Colour);
        break;
    case DrawCall::Op::Text:
        PaintText(call);
        break;
    case DrawCall::Op::Clear: // from the frame cache: the picture white
        if (!white_)
            Pixels().fill(Qt::white);
        white_ = true;
        break;
    case DrawCall::Op::Scale: // not painted: Draw takes it itself
        break;
    }
}

PixelRect ImageCanvas::Whole() const
{
    return ToPixelRect(LogicalRect(image_));
}

void ImageCanvas::Paint(const DrawCall& call)
{
    Perform(call);
}

bool ImageCanvas::KeepCopy(std::span<const DrawCall>)
{
    return kept_.Take(image_, MaxRunsPerRow * static_cast<std::size_t>(image_.height()));
}

void ImageCanvas::DropCopy()
{
    kept_.Clear();
}

void ImageCanvas::RestoreCopy(const PixelRect& area)
{
    kept_.CopyInto(image_, DeviceRect(image_, ToQRect(area)));
    white_ = false;
}

void ImageCanvas::Report(const PixelRect& area)
{
    Tell(ToQRect(area));
}

void ImageCanvas::Tell(const QRect& area) const
{
    if (!changed_ || quiet_)
        return;
    const PixelRect fresh = reported_.Add(ToPixelRect(area));
    if (!fresh.Empty())
        changed_(ToQRect(fresh));
}
