// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "web/WebCanvas.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The page's side: Module.picture is the 2D context of the <canvas> Picture1.
// clang-format off
EM_JS(void, web_picture_size, (int width, int height), {
    const ctx = Module.picture;
    ctx.canvas.width = width;
    ctx.canvas.height = height;
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, width, height);
});
EM_JS(void, web_picture_clear, (), {
    const ctx = Module.picture;
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
});
EM_JS(void, web_picture_rects, (const int* rects, int count, int rgb), {
    const ctx = Module.picture;
    ctx.fillStyle = Module.cssColour(rgb);
    const at = rects >> 2;
    for (let i = 0; i < count; ++i) {
        const k = at + 4 * i;
        ctx.fillRect(HEAP32[k], HEAP32[k + 1], HEAP32[k + 2], HEAP32[k + 3]);
    }
});
EM_JS(void, web_picture_ellipse, (double cx, double cy, double rx, double ry, double width,
          int stroke, int fill), {
    const ctx = Module.picture;
    ctx.beginPath();
    ctx.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
    if (fill >= 0) {
        ctx.fillStyle = Module.cssColour(fill);
        ctx.fill();
    }
    ctx.lineWidth = width;
    ctx.strokeStyle = Module.cssColour(stroke);
    ctx.stroke();
});
EM_JS(void, web_picture_polyline, (const double* points, int count, double width, int rgb), {
    const ctx = Module.picture;
    const at = points >> 3;
    ctx.beginPath();
    ctx.moveTo(HEAPF64[at], HEAPF64[at + 1]);
    for (let i = 1; i < count; ++i)
        ctx.lineTo(HEAPF64[at + 2 * i], HEAPF64[at + 2 * i + 1]);
    ctx.lineWidth = width;
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    ctx.strokeStyle = Module.cssColour(rgb);
    ctx.stroke();
});
// One line of text, with its anchor at (x, y) on the baseline; the bounds of its ink (left,
// top, right, bottom) go to bounds. The family as the layout names it is written in the fonts
// the page carries (Module.families, as the page's script names them).
EM_JS(void, web_picture_text, (const char* text, const char* family, double x, double y,
          double pixels, int align, int rgb, double* bounds), {
    const ctx = Module.picture;
    const name = UTF8ToString(family);
    const families = Module.families || {};
    ctx.font = pixels + 'px ' + (families[name] || JSON.stringify(name));
    ctx.textAlign = ['left', 'center', 'right'][align];
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = Module.cssColour(rgb);
    const line = UTF8ToString(text);
    ctx.fillText(line, x, y);
    const m = ctx.measureText(line);
    const at = bounds >> 3;
    HEAPF64[at] = x - m.actualBoundingBoxLeft;
    HEAPF64[at + 1] = y - m.actualBoundingBoxAscent;
    HEAPF64[at + 2] = x + m.actualBoundingBoxRight;
    HEAPF64[at + 3] = y + m.actualBoundingBoxDescent;
});
// The kept copy of the picture, a canvas of the page's own that is never shown, at the
// picture's size.
EM_JS(void, web_keep_sized, (), {
    const picture = Module.picture.canvas;
    if (!Module.kept)
        Module.kept = document.createElement('canvas').getContext('2d', { alpha: false });
    const kept = Module.kept.canvas;
    if (kept.width !== picture.width || kept.height !== picture.height) {
        kept.width = picture.width;
        kept.height = picture.height;
    }
});
// The picture copied into it.
EM_JS(void, web_copy_keep, (), {
    Module.kept.drawImage(Module.picture.canvas, 0, 0);
});
// Or painted from the calls it is to hold, as the picture was: between web_keep_begin and
// web_keep_end the calls paint the copy, white at first, not the picture.
EM_JS(void, web_keep_begin, (), {
    const kept = Module.kept;
    kept.fillStyle = '#ffffff';
    kept.fillRect(0, 0, kept.canvas.width, kept.canvas.height);
    Module.pictureAside = Module.picture;
    Module.picture = kept;
});
EM_JS(void, web_keep_end, (), {
    Module.picture = Module.pictureAside;
    Module.pictureAside = null;
});
EM_JS(void, web_copy_restore, (const int* rects, int count), {
    const ctx = Module.picture;
    const from = Module.kept.canvas;
    const at = rects >> 2;
    for (let i = 0; i < count; ++i) {
        const k = at + 4 * i;
        const x = HEAP32[k], y = HEAP32[k + 1], w = HEAP32[k + 2], h = HEAP32[k + 3];
        ctx.drawImage(from, x, y, w, h, x, y, w, h);
    }
});
// clang-format on

namespace {

// The kept copy is laid back in tiles of this many device pixels square.
constexpr int Tile = 32;

constexpr int MaxPenWidth = 64;
// Dashes and gaps, in pen widths of the design.
constexpr double DashOn = 6, DashOff = 4;
// Shapes are cut down to the picture and this margin of device pixels around it.
constexpr double Margin = 2 * MaxPenWidth;
// Calls kept for painting the picture again; the worked solutions draw the longest pictures.
constexpr std::size_t MaxKept = 8192;
// Text taller than this many device pixels comes only from wild scales: it is not drawn.
constexpr double MaxTextPixels = 4096;

int Packed(Rgb c)
{
    return (c.r << 16) | (c.g << 8) | c.b;
}

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// Cuts the segment down to the box (Liang and Barsky); false when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top,
    double right, double bottom)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { x1 - left, right - x1, y1 - top, bottom - y1 };
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

} // namespace

WebCanvas::WebCanvas(int designWidthPx, int designHeightPx)
    : designWidthPx_(std::max(designWidthPx, 1))
    , designHeightPx_(std::max(designHeightPx, 1))
    , widthPx_(designWidthPx_)
    , heightPx_(designHeightPx_)
{
    scale_ = { 0, 0, static_cast<float>(widthPx_), static_cast<float>(heightPx_),
        static_cast<double>(widthPx_), static_cast<double>(heightPx_) };
}

double WebCanvas::Zoom() const
{
    return std::min(double(widthPx_) / designWidthPx_, double(heightPx_) / designHeightPx_);
}

bool WebCanvas::Resize(int widthPx, int heightPx, double devicePixelRatio)
{
    widthPx_ = std::max(widthPx, 1);
    heightPx_ = std::max(heightPx, 1);
    ratio_ = devicePixelRatio > 0 && std::isfinite(devicePixelRatio)
        ? std::min(devicePixelRatio, 16.0)
        : 1;
    scale_.WidthPx = widthPx_;
    scale_.HeightPx = heightPx_;
    const int deviceWidth = static_cast<int>(std::ceil(widthPx_ * ratio_));
    const int deviceHeight = static_cast<int>(std::ceil(heightPx_ * ratio_));
    web_picture_size(deviceWidth, deviceHeight);
    tilesAcross_ = (deviceWidth + Tile - 1) / Tile;
    tilesDown_ = (deviceHeight + Tile - 1) / Tile;
    Forget();
    if (!keptWhole_)
        return false;
    for (const Kept& k : kept_)
        PerformKept(k);
    return true;
}

void WebCanvas::PerformKept(const Kept& k)
{
    const UserScale present = scale_;
    scale_.Left = k.Scale[0];
    scale_.Top = k.Scale[1];
    scale_.Right = k.Scale[2];
    scale_.Bottom = k.Scale[3];
    Perform(k.Call);
    scale_ = present;
}

void WebCanvas::Forget()
{
    holdingBack_ = false;
    last_.clear();
    lastWhole_ = false;
    noLastFrame_ = true;
    copied_ = 0;
    copiedCalls_.clear();
    pictureIsCopy_ = false;
    copyOwed_ = false;
    dirty_.assign(static_cast<std::size_t>(tilesAcross_) * tilesDown_, 0);
    dirtyCount_ = 0;
}

void WebCanvas::Settle()
{
    if (holdingBack_)
        Resolve();
}

void WebCanvas::Resolve()
{
    holdingBack_ = false;
    const std::size_t repeated = kept_.size();
    if (copied_ > 0 && repeated >= copied_
        && std::equal(copiedCalls_.begin(), copiedCalls_.end(), kept_.begin())) {
        Restore();
        for (std::size_t i = copied_; i < repeated; ++i)
            PerformKept(kept_[i]);
        if (repeated > copied_)
            Keep(repeated);
        return;
    }
    if (lastWhole_ && repeated == last_.size()) {
        // The frame has repeated the whole last frame, whose picture is still there.
        Keep(repeated);
        return;
    }
    // The frame departs before the kept copy: its calls so far are painted anew. The first
    // frame on a new picture repeats nothing, and is not worth a copy until one repeats it.
    copyOwed_ = false; // the copy of this frame takes its place
    web_picture_clear();
    pictureIsCopy_ = false;
    for (std::size_t i = 0; i < repeated; ++i)
        PerformKept(kept_[i]);
    Keep(noLastFrame_ ? 0 : repeated);
}

void WebCanvas::Keep(std::size_t length)
{
    std::fill(dirty_.begin(), dirty_.end(), 0);
    dirtyCount_ = 0;
    copied_ = length;
    copiedCalls_.assign(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(length));
    pictureIsCopy_ = length > 0;
    if (!pictureIsCopy_)
        return;
    if (!shown_) {
        copyOwed_ = true;
        return;
    }
    web_keep_sized();
    web_copy_keep();
}

void WebCanvas::Shown()
{
    shown_ = true;
    TakeOwedCopy();
}

void WebCanvas::TakeOwedCopy()
{
    if (!copyOwed_)
        return;
    copyOwed_ = false;
    // The copy is painted from the calls it holds, on white as the picture was; painting it
    // leaves the picture and its dirty tiles alone.
    const bool pictureIsCopy = pictureIsCopy_;
    pictureIsCopy_ = false;
    web_keep_sized();
    web_keep_begin();
    for (const Kept& k : copiedCalls_)
        PerformKept(k);
    web_keep_end();
    pictureIsCopy_ = pictureIsCopy;
}

void WebCanvas::Restore()
{
    TakeOwedCopy();
    std::vector<std::int32_t> rects;
    if (!pictureIsCopy_) {
        rects = { 0, 0, tilesAcross_ * Tile, tilesDown_ * Tile };
    } else {
        // Each row's runs of dirty tiles, one rectangle each.
        for (int row = 0; row < tilesDown_; ++row) {
            for (int col = 0; col < tilesAcross_;) {
                if (!dirty_[static_cast<std::size_t>(row * tilesAcross_ + col)]) {
                    ++col;
                    continue;
                }
                int end = col;
                while (end < tilesAcross_
                    && dirty_[static_cast<std::size_t>(row * tilesAcross_ + end)])
                    ++end;
                rects.insert(rects.end(), { col * Tile, row * Tile, (end - col) * Tile, Tile });
                col = end;
            }
        }
    }
    if (!rects.empty())
        web_copy_restore(rects.data(), static_cast<int>(rects.size() / 4));
    std::fill(dirty_.begin(), dirty_.end(), 0);
    dirtyCount_ = 0;
    pictureIsCopy_ = true;
}

void WebCanvas::MarkDirty(double left, double top, double right, double bottom)
{
    if (!pictureIsCopy_ || tilesAcross_ == 0 || tilesDown_ == 0 || !(right > left)
        || !(bottom > top))
        return;
    const int c0 = std::clamp(static_cast<int>(std::floor(left / Tile)) - 1, 0, tilesAcross_);
    const int c1 = std::clamp(static_cast<int>(std::floor(right / Tile)) + 1, 0, tilesAcross_ - 1);
    const int r0 = std::clamp(static_cast<int>(std::floor(top / Tile)) - 1, 0, tilesDown_);
    const int r1 = std::clamp(static_cast<int>(std::floor(bottom / Tile)) + 1, 0, tilesDown_ - 1);
    for (int row = r0; row <= r1; ++row) {
        for (int col = c0; col <= c1; ++col) {
            std::uint8_t& tile = dirty_[static_cast<std::size_t>(row * tilesAcross_ + col)];
            dirtyCount_ += tile == 0;
            tile = 1;
        }
    }
    // Past half the picture, laying the whole copy back is as cheap.
    if (dirtyCount_ * 2 > dirty_.size())
        pictureIsCopy_ = false;
}

void WebCanvas::Draw(const DrawCall& call)
{
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Scale:
        if (Finite(a[0], a[1]) && Finite(a[2], a[3]) && a[0] != a[2] && a[1] != a[3]) {
            scale_.Left = a[0];
            scale_.Top = a[1];
            scale_.Right = a[2];
            scale_.Bottom = a[3];
        }
        return;
    case DrawCall::Op::Clear:
        // A frame cut short by another clear shows nowhere: the picture is still the last's.
        if (!holdingBack_) {
            last_.swap(kept_);
            lastWhole_ = keptWhole_;
            noLastFrame_ = false;
        }
        kept_.clear();
        keptWhole_ = true;
        holdingBack_ = true;
        return;
    default: {
        const Kept made { call, { scale_.Left, scale_.Top, scale_.Right, scale_.Bottom } };
        if (holdingBack_) {
            const std::size_t n = kept_.size();
            // With no last frame on this picture, the first is held whole: a frame cut short
            // by the next clear (the background drawn before the scene) is never painted.
            const bool repeats = noLastFrame_ || (n < last_.size() && made == last_[n]);
            if (n < MaxKept && repeats) {
                kept_.push_back(made);
                return;
            }
            Resolve();
        }
        if (kept_.size() < MaxKept)
            kept_.push_back(made);
        else
            keptWhole_ = false;
        Perform(call);
        return;
    }
    }
}

void WebCanvas::Perform(const DrawCall& call)
{
    active_ = call.Settings;
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Line:
        PaintLine(DeviceX(a[0]), DeviceY(a[1]), DeviceX(a[2]), DeviceY(a[3]),
            active_.DashStyle == Dash::Dashed);
        FlushRuns(call.Colour);
        break;
    case DrawCall::Op::Box:
        PaintBox(call);
        break;
    case DrawCall::Op::FillBox:
        PaintFillBox(call);
        break;
    case DrawCall::Op::Ellipse:
        PaintEllipse(call);
        break;
    case DrawCall::Op::Arc:
        PaintArc(call);
        break;
    case DrawCall::Op::Point:
        PaintPoint(call);
        break;
    case DrawCall::Op::Text:
        PaintText(call);
        break;
    case DrawCall::Op::Scale:
    case DrawCall::Op::Clear:
        break;
    }
}

double WebCanvas::DeviceX(float x) const
{
    return scale_.ToPixelX(x) * ratio_;
}

double WebCanvas::DeviceY(float y) const
{
    return scale_.ToPixelY(y) * ratio_;
}

// PenWidth pixels of the design, zoomed to device pixels: whole ones, at least one.
int WebCanvas::StrokePixels() const
{
    const double logical
        = std::min(std::clamp(active_.PenWidth, 1, MaxPenWidth) * Zoom(), double(MaxPenWidth));
    return std::max(1, static_cast<int>(std::lround(logical * ratio_)));
}

void WebCanvas::FlushRuns(Rgb colour)
{
    if (runs_.empty())
        return;
    double left = runs_[0], top = runs_[1], right = left, bottom = top;
    for (std::size_t i = 0; i < runs_.size(); i += 4) {
        left = std::min<double>(left, runs_[i]);
        top = std::min<double>(top, runs_[i + 1]);
        right = std::max<double>(right, runs_[i] + runs_[i + 2]);
        bottom = std::max<double>(bottom, runs_[i + 1] + runs_[i + 3]);
    }
    web_picture_rects(runs_.data(), static_cast<int>(runs_.size() / 4), Packed(colour));
    runs_.clear();
    MarkDirty(left, top, right, bottom);
}

// A line of whole device pixels: a square of the stroke's width stamped at each pixel along
// the line's longer axis, the squares of one row (or column) merged into one rectangle.
void WebCanvas::PaintLine(double x1, double y1, double x2, double y2, bool dashed)
{
    if (!Finite(x1, y1) || !Finite(x2, y2))
        return;
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    const double fromX = x1, fromY = y1;
    if (!ClipSegment(x1, y1, x2, y2, -Margin, -Margin, w + Margin, h + Margin))
        return;
    const int n = StrokePixels();
    const int back = (n - 1) / 2;
    const long ax = std::lround(std::floor(x1)), ay = std::lround(std::floor(y1));
    const long bx = std::lround(std::floor(x2)), by = std::lround(std::floor(y2));
    const long dx = bx - ax, dy = by - ay;
    const long steps = std::max(std::labs(dx), std::labs(dy));
    // Dashes as long as the design's, zoomed, counted from the line's own start.
    const double designed = std::clamp(active_.PenWidth, 1, MaxPenWidth) * Zoom() * ratio_;
    const double on = DashOn * designed, period = (DashOn + DashOff) * designed;
    const double skipped = std::hypot(x1 - fromX, y1 - fromY);
    const double length = std::hypot(double(dx), double(dy));
    const bool shallow = std::labs(dx) >= std::labs(dy);
    long runStart = 0, runMinor = 0;
    bool inRun = false;
    auto close = [&](long end) {
        if (!inRun)
            return;
        inRun = false;
        const long lo = std::min(runStart, end), hi = std::max(runStart, end);
        if (shallow)
            runs_.insert(runs_.end(),
                { static_cast<std::int32_t>(lo - back), static_cast<std::int32_t>(runMinor - back),
                    static_cast<std::int32_t>(hi - lo + n), n });
        else
            runs_.insert(runs_.end(),
                { static_cast<std::int32_t>(runMinor - back), static_cast<std::int32_t>(lo - back),
                    n, static_cast<std::int32_t>(hi - lo + n) });
    };
    long last = 0;
    for (long i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0 : double(i) / steps;
        const long px = ax + std::lround(t * dx), py = ay + std::lround(t * dy);
        const long major = shallow ? px : py, minor = shallow ? py : px;
        bool visible = true;
        if (dashed)
            visible = std::fmod(skipped + t * length, period) < on;
        if (!visible || (inRun && minor != runMinor)) {
            close(last);
        }
        if (visible && !inRun) {
            inRun = true;
            runStart = major;
            runMinor = minor;
        }
        last = major;
    }
    close(last);
}

void WebCanvas::PaintBox(const DrawCall& call)
{
    const auto& a = call.Args;
    const double x1 = DeviceX(a[0]), y1 = DeviceY(a[1]), x2 = DeviceX(a[2]), y2 = DeviceY(a[3]);
    if (!Finite(x1, y1) || !Finite(x2, y2))
        return;
    if (active_.FillMode == Fill::Solid) {
        const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
        const double left = std::clamp(std::min(x1, x2), -Margin, w + Margin);
        const double right = std::clamp(std::max(x1, x2), -Margin, w + Margin);
        const double top = std::clamp(std::min(y1, y2), -Margin, h + Margin);
        const double bottom = std::clamp(std::max(y1, y2), -Margin, h + Margin);
        const long l = std::lround(left), t = std::lround(top);
        runs_.insert(runs_.end(),
            { static_cast<std::int32_t>(l), static_cast<std::int32_t>(t),
                static_cast<std::int32_t>(std::lround(right) - l),
                static_cast<std::int32_t>(std::lround(bottom) - t) });
        FlushRuns(active_.FillColor);
    }
    PaintLine(x1, y1, x2, y1, active_.DashStyle == Dash::Dashed);
    PaintLine(x2, y1, x2, y2, active_.DashStyle == Dash::Dashed);
    PaintLine(x2, y2, x1, y2, active_.DashStyle == Dash::Dashed);
    PaintLine(x1, y2, x1, y1, active_.DashStyle == Dash::Dashed);
    FlushRuns(call.Colour);
}

void WebCanvas::PaintFillBox(const DrawCall& call)
{
    // The rectangle and the outline the pen would draw around it, all in one colour.
    const auto& a = call.Args;
    const double x1 = DeviceX(a[0]), y1 = DeviceY(a[1]), x2 = DeviceX(a[2]), y2 = DeviceY(a[3]);
    if (!Finite(x1, y1) || !Finite(x2, y2))
        return;
    const double half = StrokePixels() / 2.0;
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    const double left = std::clamp(std::min(x1, x2) - half, -Margin, w + Margin);
    const double right = std::clamp(std::max(x1, x2) + half, -Margin, w + Margin);
    const double top = std::clamp(std::min(y1, y2) - half, -Margin, h + Margin);
    const double bottom = std::clamp(std::max(y1, y2) + half, -Margin, h + Margin);
    const long l = std::lround(left), t = std::lround(top);
    const long r = std::lround(right), b = std::lround(bottom);
    if (r <= l || b <= t)
        return;
    runs_.insert(runs_.end(),
        { static_cast<std::int32_t>(l), static_cast<std::int32_t>(t),
            static_cast<std::int32_t>(r - l), static_cast<std::int32_t>(b - t) });
    FlushRuns(call.Colour);
}

void WebCanvas::PaintEllipse(const DrawCall& call)
{
    // From an aspect of 1 up, r is the vertical half-axis; below 1 it is the horizontal one.
    const auto& a = call.Args;
    const double aspect = std::abs(a[3]), radius = std::abs(a[2]);
    const double rx
        = (aspect >= 1 ? radius / aspect : radius) * std::abs(scale_.PixelsPerUnitX()) * ratio_;
    const double ry
        = (aspect >= 1 ? radius : radius * aspect) * std::abs(scale_.PixelsPerUnitY()) * ratio_;
    const double cx = DeviceX(a[0]), cy = DeviceY(a[1]);
    if (!Finite(cx, cy) || !Finite(rx, ry))
        return;
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    // Wholly outside: nothing to paint. Far larger than the picture: the 2D context is given
    // no shape its own arithmetic cannot hold.
    if (cx + rx < -Margin || cx - rx > w + Margin || cy + ry < -Margin || cy - ry > h + Margin)
        return;
    constexpr double Huge = 1e7;
    if (rx > Huge || ry > Huge || std::abs(cx) > Huge || std::abs(cy) > Huge)
        return;
    const int fill = active_.FillMode == Fill::Solid ? Packed(active_.FillColor) : -1;
    web_picture_ellipse(cx, cy, rx, ry, StrokePixels(), Packed(call.Colour), fill);
    const double reach = StrokePixels() + 2;
    MarkDirty(cx - rx - reach, cy - ry - reach, cx + rx + reach, cy + ry + reach);
}

void WebCanvas::PaintArc(const DrawCall& call)
{
    const auto& a = call.Args;
    const double from = std::abs(a[3]), to = std::abs(a[4]), radius = std::abs(a[2]);
    const double cx = DeviceX(a[0]), cy = DeviceY(a[1]);
    const double ax = radius * scale_.PixelsPerUnitX() * ratio_;
    const double ay = radius * scale_.PixelsPerUnitY() * ratio_;
    if (!Finite(cx, cy) || !Finite(ax, ay) || !Finite(from, to))
        return;
    constexpr double TwoPi = 2 * std::numbers::pi;
    double span = std::fmod(to - from, TwoPi);
    if (span < 0)
        span += TwoPi;
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    const double rx = std::abs(ax), ry = std::abs(ay);
    const bool touches
        = !(cx + rx < -Margin || cx - rx > w + Margin || cy + ry < -Margin || cy - ry > h + Margin);
    // As a polyline of short chords: it keeps the direction of the user scale's axes, and a
    // huge circle is cut down to the chords near the picture.
    if (touches && span > 0) {
        const int chords = std::clamp(static_cast<int>(std::max(rx, ry) * span / 2), 8, 4096);
        std::vector<double> points;
        points.reserve(2 * (chords + 1));
        for (int i = 0; i <= chords; ++i) {
            const double t = from + span * i / chords;
            double px = cx + ax * std::cos(t), py = cy + ay * std::sin(t);
            px = std::clamp(px, -Margin - w, 2 * w + Margin);
            py = std::clamp(py, -Margin - h, 2 * h + Margin);
            points.push_back(px);
            points.push_back(py);
        }
        web_picture_polyline(points.data(), chords + 1, StrokePixels(), Packed(call.Colour));
        double left = points[0], right = left, top = points[1], bottom = top;
        for (std::size_t i = 0; i < points.size(); i += 2) {
            left = std::min(left, points[i]);
            right = std::max(right, points[i]);
            top = std::min(top, points[i + 1]);
            bottom = std::max(bottom, points[i + 1]);
        }
        const double reach = StrokePixels() + 2;
        MarkDirty(left - reach, top - reach, right + reach, bottom + reach);
    }
    // A negative angle also draws the radius to the arc's point at that angle.
    const bool dashed = active_.DashStyle == Dash::Dashed;
    if (a[3] < 0)
        PaintLine(cx, cy, cx + ax * std::cos(from), cy + ay * std::sin(from), dashed);
    if (a[4] < 0)
        PaintLine(cx, cy, cx + ax * std::cos(to), cy + ay * std::sin(to), dashed);
    FlushRuns(call.Colour);
}

void WebCanvas::PaintPoint(const DrawCall& call)
{
    const double px = scale_.ToPixelX(call.Args[0]), py = scale_.ToPixelY(call.Args[1]);
    if (!Finite(px, py) || px < -MaxPenWidth || py < -MaxPenWidth || px > widthPx_ + MaxPenWidth
        || py > heightPx_ + MaxPenWidth)
        return;
    // A square of n by n device pixels around the pixel of the design that holds the point, on
    // the grid of the design's pixels zoomed, so that the picture is the designed one.
    const double zoom = Zoom(), perDesignPixel = zoom * ratio_;
    const int back = (std::clamp(active_.PenWidth, 1, MaxPenWidth) - 1) / 2;
    const auto corner = [&](double logical) {
        return static_cast<std::int32_t>(
            std::lround((std::floor(logical / zoom) - back) * perDesignPixel));
    };
    const int n = StrokePixels();
    runs_.insert(runs_.end(), { corner(px), corner(py), n, n });
    FlushRuns(call.Colour);
}

void WebCanvas::PaintText(const DrawCall& call)
{
    const auto& a = call.Args;
    const double x = DeviceX(a[0]), y = DeviceY(a[1]);
    const double pixels = std::abs(a[2] * scale_.PixelsPerUnitY()) * ratio_;
    if (call.Text.empty() || !Finite(x, y) || !std::isfinite(pixels) || pixels > MaxTextPixels)
        return;
    // Wholly off the picture, by a generous bound of its width: nothing to write.
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    const double reach = pixels * static_cast<double>(call.Text.size() + 1);
    if (x + reach < -Margin || x - reach > w + Margin || y + pixels < -Margin
        || y - pixels > h + Margin)
        return;
    double ink[4] {};
    web_picture_text(call.Text.c_str(), call.Family.c_str(), x, y, pixels,
        static_cast<int>(call.Align), Packed(call.Colour), ink);
    MarkDirty(ink[0] - 2, ink[1] - 2, ink[2] + 2, ink[3] + 2);
}
