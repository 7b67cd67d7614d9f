// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "qtcanvas/ImageCanvas.h"

#include "qtcanvas/FrameCache.h"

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

// The call with only the settings that its kind of shape is painted with; the others are left
// at their defaults. Two calls that paint the same pixels are then equal, whatever fill the
// canvas was left with before a filled box or a line: the redraw cache knows a frame for a
// repeat of the last one by its calls.
DrawCall WithSettingsUsed(const DrawCall& call)
{
    DrawCall used = call;
    const CanvasSettings all = call.Settings;
    used.Settings = {};
    used.Settings.PenWidth = all.PenWidth;
    switch (call.What) {
    case DrawCall::Op::Box:
    case DrawCall::Op::Ellipse:
        used.Settings = all; // outline and fill
        break;
    case DrawCall::Op::Line:
    case DrawCall::Op::Arc:
        used.Settings.DashStyle = all.DashStyle;
        break;
    case DrawCall::Op::FillBox: // one colour, the pen's width around it
    case DrawCall::Op::Point: // a square as wide as the pen
    case DrawCall::Op::Scale:
    case DrawCall::Op::Clear:
        break;
    case DrawCall::Op::Text: // the font alone
        used.Settings = {};
        break;
    }
    return used;
}

// Corners that make a scale: numbers, apart across and down.
bool UsableCorners(float left, float top, float right, float bottom)
{
    return std::isfinite(left) && std::isfinite(top) && std::isfinite(right)
        && std::isfinite(bottom) && left != right && top != bottom;
}

} // namespace

ImageCanvas::ImageCanvas(int widthPx, int heightPx, qreal devicePixelRatio)
    : widthPx_(std::max(widthPx, 1))
    , heightPx_(std::max(heightPx, 1))
    , designWidthPx_(widthPx_)
    , designHeightPx_(heightPx_)
    , frame_(std::make_unique<FrameCache>())
{
    scale_ = { 0, 0, static_cast<float>(widthPx_), static_cast<float>(heightPx_),
        static_cast<double>(widthPx_), static_cast<double>(heightPx_) };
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
    frame_->Forget();
    // The old picture goes at once: the new one is made when it is first needed.
    image_ = QImage();
    ratio_ = ratio;
    pending_ = made_.Whole() && made_.Held() > 0 ? Pending::Repainted : Pending::Made;
    Report(QRect(0, 0, widthPx_, heightPx_));
    return made_.Whole();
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
        Repaint();
    DrawHeld();
    return image_;
}

// A call given while the picture is still to be made. The scale follows at once (labels and
// the pointer are placed by it), and the part of the picture the call will change is
// reported as if it were painted.
void ImageCanvas::Hold(const DrawCall& call)
{
    if (held_.empty())
        heldCorners_ = { scale_.Left, scale_.Top, scale_.Right, scale_.Bottom };
    held_.push_back(call);
    shown_ = false;
    if (call.What == DrawCall::Op::Scale) {
        const auto& a = call.Args;
        if (UsableCorners(a[0], a[1], a[2], a[3]))
            SetCorners({ a[0], a[1], a[2], a[3] });
    } else if (call.What == DrawCall::Op::Clear) {
        Report(QRect(0, 0, widthPx_, heightPx_));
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

void ImageCanvas::SetCorners(const std::array<float, 4>& corners)
{
    scale_.Left = corners[0];
    scale_.Top = corners[1];
    scale_.Right = corners[2];
    scale_.Bottom = corners[3];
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
                if (UsableCorners(a[0], a[1], a[2], a[3]))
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
    if (!cleared && pending_ == Pending::Repainted) {
        for (const PictureCalls::Made& made : made_.Calls()) {
            SetCorners(made.Scale);
            Perform(made.Call);
        }
    }
    eachHeld([this](const DrawCall& call) { Perform(WithSettingsUsed(call)); });
    direct_ = nullptr;
    scale_ = present;
    active_ = settings;
    painter.restore();
    shown_ = true;
    reported_.Clear();
    return true;
}

// The calls that made the picture, painted again in the scales they were made in. The list
// holds them already; the frame cache, which forgot the old picture, learns the next frame
// from its clear on.
void ImageCanvas::Repaint()
{
    const UserScale present = scale_;
    for (const PictureCalls::Made& made : made_.Calls()) {
        SetCorners(made.Scale);
        Perform(made.Call);
    }
    scale_ = present;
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

void ImageCanvas::SetFrameCache(bool on)
{
    Settle();
    frame_->SetEnabled(on);
}

void ImageCanvas::Settle()
{
    if (pending_ == Pending::None)
        frame_->Settle(image_, ChangeReporter(), Painter());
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
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Scale:
        SetScale(a[0], a[1], a[2], a[3]);
        break;
    case DrawCall::Op::Clear:
        made_.Clear();
        if (pending_ == Pending::Repainted)
            pending_ = Pending::Made; // nothing drawn before the clear shows
        frame_->Clear(Pixels(), Reporter(), Painter());
        break;
    default: {
        QImage& image = Pixels();
        const DrawCall used = WithSettingsUsed(call);
        made_.Add(used, { scale_.Left, scale_.Top, scale_.Right, scale_.Bottom });
        if (!frame_->Defer(used, image, ChangeReporter(), Painter()))
            Perform(used);
        break;
    }
    }
}

void ImageCanvas::SetScale(float left, float top, float right, float bottom)
{
    if (!UsableCorners(left, top, right, bottom))
        return;
    if (left == scale_.Left && top == scale_.Top && right == scale_.Right
        && bottom == scale_.Bottom)
        return;
    // Calls held back are laid down in the scale they were made in; then the remembered calls
    // no longer tell what they paint.
    Settle();
    frame_->Forget();
    scale_.Left = left;
    scale_.Top = top;
    scale_.Right = right;
    scale_.Bottom = bottom;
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

std::function<void(const DrawCall&)> ImageCanvas::Painter()
{
    return [this](const DrawCall& call) { Perform(call); };
}

std::function<void(const QRect&)> ImageCanvas::Reporter() const
{
    return [this](const QRect& area) { Report(area); };
}

// For the frame cache where it reports a part that it wrote.
std::function<void(const QRect&)> ImageCanvas::ChangeReporter()
{
    return [this](const QRect& area) {
        white_ = false;
        Report(area);
    };
}

void ImageCanvas::Report(const QRect& area) const
{
    if (!changed_ || quiet_)
        return;
    const QRect fresh = reported_.Add(area);
    if (!fresh.isEmpty())
        changed_(fresh);
}
