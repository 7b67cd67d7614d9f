#include "draw/BackgroundCache.h"

#include <QPainter>

#include <algorithm>

namespace {

// Beyond this many areas painted over the background, or more than its whole size in all,
// the whole background is copied back at once.
constexpr std::size_t MaxDirtyAreas = 256;
// A background of more runs of equal pixels than this per row, on average, is not kept.
constexpr std::size_t MaxRunsPerRow = 16;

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
    kept_.Clear();
    keptFills_.clear();
    run_.clear();
    open_ = onKept_ = false;
    ForgetDirty();
}

void BackgroundCache::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Forget();
}

void BackgroundCache::Clear(QImage& image, const Report& report)
{
    // A run still open is dropped: nothing of it was painted, and this clear covers it.
    run_.clear();
    open_ = enabled_;
    if (!open_) {
        image.fill(Qt::white);
        report(LogicalRect(image));
        return;
    }
    // Told at once, so that whoever shows the picture comes to read it: the areas painted
    // over the kept background if the run repeats it, else the whole picture.
    if (onKept_ && !dirty_.empty()) {
        for (const QRect& area : dirty_)
            report(area);
    } else {
        report(LogicalRect(image));
    }
}

bool BackgroundCache::Collect(const BoxFill& fill)
{
    if (open_)
        run_.push_back(fill);
    return open_;
}

void BackgroundCache::Painted(const QImage& image, const QRect& area)
{
    Track(image, area);
}

void BackgroundCache::EndRun(QImage& image, const Report& report)
{
    open_ = false;
    if (RepeatsKept()) {
        Restore(image, report);
        return;
    }
    image.fill(Qt::white);
    for (const BoxFill& fill : run_)
        PaintFill(image, fill);
    report(LogicalRect(image));
    onKept_ = false;
    ForgetDirty();
    // A clear alone leaves the kept background for the next run.
    if (!run_.empty())
        Keep(image);
}

bool BackgroundCache::RepeatsKept() const
{
    return !keptFills_.empty()
        && std::equal(run_.begin(), run_.end(), keptFills_.begin(), keptFills_.end(), Same);
}

void BackgroundCache::Keep(const QImage& image)
{
    if (!kept_.Take(image, MaxRunsPerRow * static_cast<std::size_t>(image.height()))) {
        keptFills_.clear();
        return;
    }
    keptFills_.swap(run_);
    onKept_ = true;
}

void BackgroundCache::Restore(QImage& image, const Report& report)
{
    if (!onKept_) {
        kept_.CopyInto(image, image.rect());
        report(LogicalRect(image));
    } else {
        for (const QRect& area : dirty_) {
            kept_.CopyInto(image, DeviceRect(image, area));
            report(area);
        }
    }
    onKept_ = true;
    ForgetDirty();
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
        ForgetDirty();
    }
}

void BackgroundCache::ForgetDirty()
{
    dirty_.clear();
    dirtyArea_ = 0;
}
