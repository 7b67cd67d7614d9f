// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "web/WebCanvas.h"

#include "draw/PixelClip.h"
#include "draw/StrokeRule.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// The page's side: Module.picture is the page's PictureCanvas (page/picture.js).
// clang-format off
EM_JS(void, web_picture_size, (int width, int height), {
    Module.picture.size(width, height);
});
EM_JS(void, web_picture_clear, (), {
    Module.picture.clear();
});
// The pointer is a byte address in the module's heap. Shifted right by 2, it indexes HEAP32, and
// the view spans count rectangles of four ints each (x, y, width, height), the layout that runs_
// keeps.
EM_JS(void, web_picture_rects, (const int* rects, int count, int rgb), {
    Module.picture.rects(HEAP32.subarray(rects >> 2, (rects >> 2) + 4 * count), rgb);
});
EM_JS(void, web_picture_ellipse, (double cx, double cy, double rx, double ry, double width,
          int stroke, int fill), {
    Module.picture.ellipse(cx, cy, rx, ry, width, stroke, fill);
});
// The pointer is shifted by 3 to index HEAPF64, and count is a number of points, so the view spans
// 2 * count doubles as x, y pairs.
EM_JS(void, web_picture_polygon, (const double* points, int count, double width, int stroke,
          int fill), {
    Module.picture.polygon(HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count), width,
        stroke, fill);
});
EM_JS(void, web_picture_polyline, (const double* points, int count, double width, int rgb), {
    Module.picture.polyline(HEAPF64.subarray(points >> 3, (points >> 3) + 2 * count), width,
        rgb);
});
// bounds points to four doubles that the page fills in. PaintText reads them back as left, top,
// right and bottom of the ink in device pixels.
EM_JS(void, web_picture_text, (const char* text, const char* family, double x, double y,
          double pixels, int align, int rgb, double* bounds), {
    Module.picture.text(UTF8ToString(text), UTF8ToString(family), x, y, pixels, align, rgb,
        HEAPF64.subarray(bounds >> 3, (bounds >> 3) + 4));
});
EM_JS(void, web_keep, (), {
    Module.picture.keep();
});
// paintKept and paintShown bracket TakeOwedCopy. The calls painted between them build the kept
// copy, not the picture on show.
EM_JS(void, web_paint_kept, (), {
    Module.picture.paintKept();
});
EM_JS(void, web_paint_shown, (), {
    Module.picture.paintShown();
});
// Puts the area of the kept copy back on the picture, in the device pixels that Whole and Touched
// use.
EM_JS(void, web_restore, (int x, int y, int width, int height), {
    Module.picture.restore(x, y, width, height);
});
// clang-format on

namespace {

// Shapes are cut down to the picture and this margin of device pixels around it.
constexpr double Margin = 2 * MaxPenWidth;
// Ellipses and arcs within this margin of device pixels go to the 2D context whole.
constexpr double SafeMargin = 2000;
// Text taller than this many device pixels comes only from wild scales: it is not drawn.
constexpr double MaxTextPixels = 4096;
// What a smooth edge may reach beyond the shape's own bounds, in device pixels.
constexpr double Blur = 2;

// Gives 0xRRGGBB in one int; for example r 255, g 128, b 0 gives 16744448. For channels from 0 to
// 255 it is never negative, so PaintEllipse can use -1 to mean no fill.
int Packed(Rgb c)
{
    return (c.r << 16) | (c.g << 8) | c.b;
}

bool Finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// The bounds of points given as x, y after each other.
PixelBox Bounds(const std::vector<double>& points)
{
    // The points must be non-empty and even in count, because the box starts from the first point.
    // PaintEllipse checks for an empty shape and PaintArc skips pieces of fewer than two points
    // before calling this.
    PixelBox box { points[0], points[1], points[0], points[1] };
    for (std::size_t i = 0; i < points.size(); i += 2) {
        box.Left = std::min(box.Left, points[i]);
        box.Right = std::max(box.Right, points[i]);
        box.Top = std::min(box.Top, points[i + 1]);
        box.Bottom = std::max(box.Bottom, points[i + 1]);
    }
    return box;
}

std::vector<double> Flat(const PixelPath& path)
{
    std::vector<double> points;
    points.reserve(2 * path.size());
    for (const PixelPoint& p : path) {
        points.push_back(p.X);
        points.push_back(p.Y);
    }
    return points;
}

} // namespace

// Both sizes are at least 1, so Zoom never divides by zero.
WebCanvas::WebCanvas(int designWidthPx, int designHeightPx)
    : CachedCanvas(std::max(designWidthPx, 1), std::max(designHeightPx, 1))
    , designWidthPx_(std::max(designWidthPx, 1))
    , designHeightPx_(std::max(designHeightPx, 1))
    , widthPx_(designWidthPx_)
    , heightPx_(designHeightPx_)
{ }

// The smaller factor keeps the design's aspect inside the canvas. A design of 800 by 600 on a 1200
// by 600 canvas gives min(1.5, 1.0) = 1.
double WebCanvas::Zoom() const
{
    return std::min(double(widthPx_) / designWidthPx_, double(heightPx_) / designHeightPx_);
}

bool WebCanvas::Resize(int widthPx, int heightPx, double devicePixelRatio)
{
    widthPx_ = std::max(widthPx, 1);
    heightPx_ = std::max(heightPx, 1);
    // A ratio that is zero, negative, NaN or infinite falls back to 1, and a large one is capped
    // at 16.
    ratio_ = devicePixelRatio > 0 && std::isfinite(devicePixelRatio)
        ? std::min(devicePixelRatio, 16.0)
        : 1;
    scale_.WidthPx = widthPx_;
    scale_.HeightPx = heightPx_;
    const PixelRect whole = Whole();
    // The <canvas> is given its device-pixel size before anything is painted again.
    web_picture_size(whole.Width, whole.Height);
    ForgetFrames();
    // When Made() cannot give the whole list of calls, nothing is painted and the caller learns
    // the picture is white.
    if (!Made().Whole())
        return false;
    PaintMade();
    return true;
}

PixelRect WebCanvas::Whole() const
{
    // Rounds up so a fractional device size is still covered: 801 CSS pixels at a ratio of 1.5
    // give 1201.5, which becomes 1202.
    return { 0, 0, static_cast<int>(std::ceil(widthPx_ * ratio_)),
        static_cast<int>(std::ceil(heightPx_ * ratio_)) };
}

// Always returns true. Before Shown, the calls are stored in place of pixels; afterwards the page
// copies the picture at once.
bool WebCanvas::KeepCopy(std::span<const DrawCall> calls)
{
    // Before the first frame is out, copying the whole picture would hold it back.
    if (!shown_) {
        owed_.assign(calls.begin(), calls.end());
        return true;
    }
    // A real copy replaces any copy still owed, so its calls must not be painted over it later.
    owed_.clear();
    web_keep();
    return true;
}

void WebCanvas::DropCopy()
{
    owed_.clear();
}

void WebCanvas::RestoreCopy(const PixelRect& area)
{
    // The owed copy must exist before an area of it is read back.
    TakeOwedCopy();
    web_restore(area.X, area.Y, area.Width, area.Height);
}

void WebCanvas::Shown()
{
    // Setting this first means every later KeepCopy copies pixels directly instead of owing them.
    shown_ = true;
    TakeOwedCopy();
}

// The copy is painted from the calls it holds, on white as the picture was; painting it
// leaves the picture and the frame cache's areas alone.
void WebCanvas::TakeOwedCopy()
{
    if (owed_.empty())
        return;
    // The calls are moved out and owed_ is cleared explicitly, so owed_ is left empty even though
    // a moved-from vector's contents are unspecified.
    const std::vector<DrawCall> calls = std::move(owed_);
    owed_.clear();
    // While this is set, Touched ignores every area, because these paints go to the copy and not
    // to the picture the frame cache tracks.
    copying_ = true;
    web_paint_kept();
    for (const DrawCall& call : calls)
        Paint(call);
    web_paint_shown();
    copying_ = false;
}

void WebCanvas::Touched(double left, double top, double right, double bottom)
{
    // The comparison is false when any edge is NaN, so such a box is dropped along with inverted
    // ones.
    if (copying_ || !(left <= right && top <= bottom))
        return;
    PixelBox box { left - Blur, top - Blur, right + Blur, bottom + Blur };
    const PixelRect whole = Whole();
    if (!ClipRect(box, { 0, 0, double(whole.Width), double(whole.Height) }))
        return;
    // The edges are rounded outward. For example, left 10.3 and right 20.6 grow to 8.3 and 22.6,
    // which gives x 8 and width 15.
    const int x = static_cast<int>(std::floor(box.Left)), y = static_cast<int>(std::floor(box.Top));
    Painted({ x, y, static_cast<int>(std::ceil(box.Right)) - x,
        static_cast<int>(std::ceil(box.Bottom)) - y });
}

void WebCanvas::Paint(const DrawCall& call)

{
    // Set first, because every Paint helper reads pen width, dash style and fill from active_.
    active_ = call.Settings;
    const auto& a = call.Args;
    switch (call.What) {
    case DrawCall::Op::Line:
        PaintLine(DeviceX(a[0]), DeviceY(a[1]), DeviceX(a[2]), DeviceY(a[3]),
            active_.DashStyle == Dash::Dashed);
        // PaintLine only collects runs; this flush paints them in the call's colour.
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
    case DrawCall::Op::Clear:
        web_picture_clear();
        break;
    case DrawCall::Op::Scale:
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

// The Margin lets a stroke's squares at the picture's edge be painted whole, even when the stroke
// is clipped.
PixelBox WebCanvas::ClipBox() const
{
    const PixelRect whole = Whole();
    return PixelBox { 0, 0, double(whole.Width), double(whole.Height) }.Grown(Margin);
}

PixelBox WebCanvas::SafeBox() const
{
    const PixelRect whole = Whole();
    return PixelBox { 0, 0, double(whole.Width), double(whole.Height) }.Grown(SafeMargin);
}

int WebCanvas::StrokePixels() const
{
    return ::StrokePixels(active_.PenWidth, Zoom(), ratio_);
}

void WebCanvas::FlushRuns(Rgb colour)
{
    if (runs_.empty())
        return;
    // Seeds the box with the first rectangle's corner; the loop then extends it with every
    // rectangle's far edges.
    double left = runs_[0], top = runs_[1], right = left, bottom = top;
    for (std::size_t i = 0; i < runs_.size(); i += 4) {
        left = std::min<double>(left, runs_[i]);
        top = std::min<double>(top, runs_[i + 1]);
        right = std::max<double>(right, runs_[i] + runs_[i + 2]);
        bottom = std::max<double>(bottom, runs_[i + 1] + runs_[i + 3]);
    }
    // Every rectangle collected since the last flush goes to the page in one call and one colour.
    // That is why callers flush before collecting pixels of another colour.
    web_picture_rects(runs_.data(), static_cast<int>(runs_.size() / 4), Packed(colour));
    runs_.clear();
    Touched(left, top, right, bottom);
}

// A line of whole device pixels: a square of the stroke's width stamped at each pixel along
// the line's longer axis, the squares of one row (or column) merged into one rectangle.
void WebCanvas::PaintLine(double x1, double y1, double x2, double y2, bool dashed)
{
    if (!Finite(x1, y1) || !Finite(x2, y2))
        return;
    // The unclipped start is kept so that the dash phase is measured from the line's real start.
    // Because of this, clipping does not shift the dashes.
    const double fromX = x1, fromY = y1;
    PixelPoint a { x1, y1 }, b { x2, y2 };
    if (!ClipSegment(a, b, ClipBox()))
        return;
    x1 = a.X;
    y1 = a.Y;
    x2 = b.X;
    y2 = b.Y;
    const int n = StrokePixels();
    // Centres the n-pixel square on the pixel. With n = 3 it covers the pixel ±1; with n = 4 it
    // covers one pixel before and two after.
    const int back = (n - 1) / 2;
    const long ax = std::lround(std::floor(x1)), ay = std::lround(std::floor(y1));
    const long bx = std::lround(std::floor(x2)), by = std::lround(std::floor(y2));
    const long dx = bx - ax, dy = by - ay;
    // One step per pixel along the longer axis, so each major coordinate from ax to bx is visited
    // once.
    const long steps = std::max(std::labs(dx), std::labs(dy));
    // Dashes as long as the design's, zoomed, counted from the line's own start.
    const double designed = DesignedPen(active_.PenWidth, Zoom()) * ratio_;
    const double on = DashOn * designed, period = (DashOn + DashOff) * designed;
    const double skipped = std::hypot(x1 - fromX, y1 - fromY);
    const double length = std::hypot(double(dx), double(dy));
    // A line at exactly 45 degrees counts as shallow, so its runs are rows.
    const bool shallow = std::labs(dx) >= std::labs(dy);
    long runStart = 0, runMinor = 0;
    bool inRun = false;
    // Writes one rectangle per run. For example, a shallow run from major 10 to 14 on minor 5 with
    // n = 3 gives x 9, y 4, width 7, height 3.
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
        // When both ends fall on the same pixel, steps is 0 and a single square is stamped.
        const double t = steps == 0 ? 0 : double(i) / steps;
        const long px = ax + std::lround(t * dx), py = ay + std::lround(t * dy);
        const long major = shallow ? px : py, minor = shallow ? py : px;
        bool visible = true;
        if (dashed)
            visible = std::fmod(skipped + t * length, period) < on;
        // A gap or a change of row or column ends the run at the previous pixel, and the current
        // pixel may start the next run.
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
    PixelBox inside { std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) };
    // The fill is painted and flushed in its own colour before the outline's runs are collected,
    // so the outline lies on top of it.
    if (active_.FillMode == Fill::Solid && ClipRect(inside, ClipBox())) {
        const long l = std::lround(inside.Left), t = std::lround(inside.Top);
        runs_.insert(runs_.end(),
            { static_cast<std::int32_t>(l), static_cast<std::int32_t>(t),
                static_cast<std::int32_t>(std::lround(inside.Right) - l),
                static_cast<std::int32_t>(std::lround(inside.Bottom) - t) });
        FlushRuns(active_.FillColor);
    }
    // The four sides share their corner pixels and are painted together in one flush of the pen
    // colour.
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
    // Growing the box by half a stroke on each side makes the fill cover the pixels its outline
    // would. For a stroke of 3, that is 1.5 on each side.
    const double half = StrokePixels() / 2.0;
    PixelBox box { std::min(x1, x2) - half, std::min(y1, y2) - half, std::max(x1, x2) + half,
        std::max(y1, y2) + half };
    if (!ClipRect(box, ClipBox()))
        return;
    const long l = std::lround(box.Left), t = std::lround(box.Top);
    const long r = std::lround(box.Right), b = std::lround(box.Bottom);
    // A box that rounds to nothing paints nothing.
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
    // Radius 10 with aspect 2 gives half-axes of 5 by 10 units; aspect 0.5 gives 10 by 5. Each is
    // then scaled by the absolute pixels per unit and the ratio.
    const double rx
        = (aspect >= 1 ? radius / aspect : radius) * std::abs(scale_.PixelsPerUnitX()) * ratio_;
    const double ry
        = (aspect >= 1 ? radius : radius * aspect) * std::abs(scale_.PixelsPerUnitY()) * ratio_;
    const double cx = DeviceX(a[0]), cy = DeviceY(a[1]);
    if (!Finite(cx, cy) || !Finite(rx, ry))
        return;
    const int fill = active_.FillMode == Fill::Solid ? Packed(active_.FillColor) : -1;
    // A full stroke width beyond the bounds, which is more than the half stroke that can overhang.
    const double reach = StrokePixels();
    const PixelBox bounds { cx - rx, cy - ry, cx + rx, cy + ry };
    // Only shapes that lie wholly within SafeMargin of the picture are handed to the page whole.
    if (RectInside(bounds, SafeBox())) {
        web_picture_ellipse(cx, cy, rx, ry, StrokePixels(), Packed(call.Colour), fill);
        Touched(
            bounds.Left - reach, bounds.Top - reach, bounds.Right + reach, bounds.Bottom + reach);
        return;
    }
    // Far larger than the picture: the part that shows, as a polygon the 2D context's own
    // arithmetic can hold.
    const PixelPath shape = EllipseInBox({ cx, cy, rx, ry }, ClipBox(), 1);
    // An empty polygon means that none of the ellipse reaches ClipBox.
    if (shape.empty())
        return;
    const std::vector<double> points = Flat(shape);
    web_picture_polygon(
        points.data(), static_cast<int>(shape.size()), StrokePixels(), Packed(call.Colour), fill);
    const PixelBox drawn = Bounds(points);
    Touched(drawn.Left - reach, drawn.Top - reach, drawn.Right + reach, drawn.Bottom + reach);
}

void WebCanvas::PaintArc(const DrawCall& call)
{
    const auto& a = call.Args;
    // The signs of the angles are not used for the arc itself; they are read below to add radius
    // lines.
    const double from = std::abs(a[3]), to = std::abs(a[4]), radius = std::abs(a[2]);
    const double cx = DeviceX(a[0]), cy = DeviceY(a[1]);
    // The axes keep their signs, so At follows the direction of the user scale's axes.
    const PixelEllipse circle { cx, cy, radius * scale_.PixelsPerUnitX() * ratio_,
        radius * scale_.PixelsPerUnitY() * ratio_ };
    if (!Finite(cx, cy) || !Finite(circle.Ax, circle.Ay) || !Finite(from, to))
        return;
    const double span = ArcSpan(from, to);
    const double rx = std::abs(circle.Ax), ry = std::abs(circle.Ay);
    // As polylines of short chords: they keep the direction of the user scale's axes. A huge
    // circle is cut down to its pieces near the picture first.
    std::vector<PixelPath> pieces;
    if (RectInside({ cx - rx, cy - ry, cx + rx, cy + ry }, SafeBox())) {
        // Gives about one chord per two pixels of arc, kept between 8 and 4096. For example, a
        // radius of 100 pixels over a span of π/2 gives 78 chords.
        const int chords = std::clamp(static_cast<int>(std::max(rx, ry) * span / 2), 8, 4096);
        PixelPath& piece = pieces.emplace_back();
        // With a zero span, no point is added, and the empty piece is skipped below.
        for (int i = 0; i <= chords && span > 0; ++i)
            piece.push_back(circle.At(from + span * i / chords));
    } else {
        pieces = ArcInBox(circle, from, span, ClipBox());
    }
    const double reach = StrokePixels();
    for (const PixelPath& piece : pieces) {
        if (piece.size() < 2)
            continue;
        const std::vector<double> points = Flat(piece);
        web_picture_polyline(
            points.data(), static_cast<int>(piece.size()), StrokePixels(), Packed(call.Colour));
        const PixelBox drawn = Bounds(points);
        Touched(drawn.Left - reach, drawn.Top - reach, drawn.Right + reach, drawn.Bottom + reach);
    }
    // A negative angle also draws the radius to the arc's point at that angle.
    const bool dashed = active_.DashStyle == Dash::Dashed;
    // The radius lines use the pixel pen and are flushed with the arc's colour, after the smooth
    // pieces.
    if (a[3] < 0)
        PaintLine(cx, cy, circle.At(from).X, circle.At(from).Y, dashed);
    if (a[4] < 0)
        PaintLine(cx, cy, circle.At(to).X, circle.At(to).Y, dashed);
    FlushRuns(call.Colour);
}

void WebCanvas::PaintPoint(const DrawCall& call)
{
    // These are CSS pixels, without the ratio, so they are checked against the CSS size plus
    // MaxPenWidth.
    const double px = scale_.ToPixelX(call.Args[0]), py = scale_.ToPixelY(call.Args[1]);
    if (!Finite(px, py) || px < -MaxPenWidth || py < -MaxPenWidth || px > widthPx_ + MaxPenWidth
        || py > heightPx_ + MaxPenWidth)
        return;
    // DotPixels turns the dot into a rectangle in device pixels, which is added as one run.
    const PixelRect dot = DotPixels(px, py, active_.PenWidth, Zoom(), ratio_);
    runs_.insert(runs_.end(), { dot.X, dot.Y, dot.Width, dot.Height });
    FlushRuns(call.Colour);
}

void WebCanvas::PaintText(const DrawCall& call)
{
    const auto& a = call.Args;
    const double x = DeviceX(a[0]), y = DeviceY(a[1]);
    // The text height is taken from the vertical scale alone, as an absolute size in device
    // pixels.
    const double pixels = std::abs(a[2] * scale_.PixelsPerUnitY()) * ratio_;
    if (call.Words.Text().empty() || !Finite(x, y) || !std::isfinite(pixels)
        || pixels > MaxTextPixels)
        return;
    // Wholly off the picture, by a generous bound of its width: nothing to write.
    const double w = widthPx_ * ratio_, h = heightPx_ * ratio_;
    // The height times one more than the text's byte count. For example, "Hi" at 20 pixels gives a
    // reach of 60 on each side, which covers any alignment.
    const double reach = pixels * static_cast<double>(call.Words.Text().size() + 1);
    if (x + reach < -Margin || x - reach > w + Margin || y + pixels < -Margin
        || y - pixels > h + Margin)
        return;
    double ink[4] {};
    web_picture_text(call.Words.Text().c_str(), call.Words.Family().c_str(), x, y, pixels,
        static_cast<int>(call.Align), Packed(call.Colour), ink);
    // Marks only the ink area that the page reports, not the generous reach used above.
    Touched(ink[0], ink[1], ink[2], ink[3]);
}
