#include "draw/BackgroundCache.h"

#include <QPainter>

#include <cstring>

namespace {

// Beyond this many areas painted over the background, or more than its whole size in all,
// the whole background is copied back at once.
constexpr std::size_t MaxDirtyAreas = 256;

bool Same(const BackgroundCache::BoxFill& a, const BackgroundCache::BoxFill& b)
{
    // Exact: a fill a rounding away may cover other pixels.
    return a.Colour == b.Colour && a.Rect.x() == b.Rect.x() && a.Rect.y() == b.Rect.y()
        && a.Rect.width() == b.Rect.width() && a.Rect.height() == b.Rect.height();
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

void PaintFill(QImage& image, const BackgroundCache::BoxFill& fill)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(fill.Rect, QColor::fromRgb(fill.Colour));
}

} // namespace

void BackgroundCache::Forget()
{
    kept_ = QImage();
    keptFills_.clear();
    run_.clear();
    open_ = waiting_ = onKept_ = false;
    dirty_.clear();
    dirtyArea_ = 0;
}

void BackgroundCache::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Forget();
}

void BackgroundCache::Clear(QImage& image, const Report& report)
{
    // A run cut short by another clear shows nowhere; one painted already may still be kept.
    if (open_ && !waiting_)
        EndRun(image, report);
    run_.clear();
    open_ = enabled_;
    waiting_ = open_ && !keptFills_.empty();
    if (waiting_)
        return;
    image.fill(Qt::white);
    onKept_ = false;
    dirty_.clear();
    dirtyArea_ = 0;
    report(LogicalRect(image));
}

void BackgroundCache::Fill(
    QImage& image, const BoxFill& fill, const QRect& area, const Report& report)
{
    if (!open_) {
        PaintFill(image, fill);
        Track(image, area);
        report(area);
        return;
    }
    run_.push_back(fill);
    if (waiting_) {
        const std::size_t n = run_.size();
        if (n > keptFills_.size() || !Same(fill, keptFills_[n - 1]))
            PaintRun(image, report);
        else if (n == keptFills_.size())
            Restore(image, report);
        return;
    }
    PaintFill(image, fill);
    report(area);
}

void BackgroundCache::Painted(const QImage& image, const QRect& area)
{
    Track(image, area);
}

void BackgroundCache::EndRun(QImage& image, const Report& report)
{
    if (waiting_)
        PaintRun(image, report);
    open_ = false;
    if (run_.empty()) {
        // A clear alone: the picture is white, and the kept background stays for the next run.
        onKept_ = false;
        return;
    }
    // Kept by sharing: the picture is copied once, when it is next drawn on.
    kept_ = image;
    keptFills_ = std::move(run_);
    run_.clear();
    onKept_ = true;
    dirty_.clear();
    dirtyArea_ = 0;
}

void BackgroundCache::PaintRun(QImage& image, const Report& report)
{
    waiting_ = false;
    image.fill(Qt::white);
    for (const BoxFill& fill : run_)
        PaintFill(image, fill);
    onKept_ = false;
    dirty_.clear();
    dirtyArea_ = 0;
    report(LogicalRect(image));
}

void BackgroundCache::Restore(QImage& image, const Report& report)
{
    open_ = waiting_ = false;
    run_.clear();
    const qsizetype line = image.bytesPerLine();
    const int pixelBytes = image.depth() / 8;
    if (!onKept_) {
        std::memcpy(image.bits(), kept_.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
        report(LogicalRect(image));
    } else if (!dirty_.empty()) {
        uchar* to = image.bits();
        const uchar* from = kept_.constBits();
        for (const QRect& area : dirty_) {
            const QRect pixels = DeviceRect(image, area);
            const qsizetype offset = pixels.x() * pixelBytes;
            const auto bytes = static_cast<std::size_t>(pixels.width() * pixelBytes);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                std::memcpy(to + y * line + offset, from + y * line + offset, bytes);
            report(area);
        }
    }
    onKept_ = true;
    dirty_.clear();
    dirtyArea_ = 0;
}

void BackgroundCache::Track(const QImage& image, const QRect& area)
{
    if (!onKept_ || area.isEmpty())
        return;
    dirty_.push_back(area);
    dirtyArea_ += qint64(area.width()) * area.height();
    const QRect whole = LogicalRect(image);
    if (dirty_.size() > MaxDirtyAreas || dirtyArea_ > qint64(whole.width()) * whole.height()) {
        // Too much to track: the picture no longer counts as the background.
        onKept_ = false;
        dirty_.clear();
        dirtyArea_ = 0;
    }
}
