#pragma once

#include "Pixels.h"
#include "draw/ImageCanvas.h"
#include "draw/SceneRenderer.h"
#include "support/StartState.h"

#include <QImage>
#include <QRegion>
#include <QtGlobal>

#include <cstring>

// Two canvases of the main window driven by the same calls, the second painting everything
// anew, and the checks that compare them.

// Passes every call to both canvases, with the settings in force.
class TwinCanvas : public Canvas {
public:
    TwinCanvas(ImageCanvas& a, ImageCanvas& b)
        : a_(a)
        , b_(b)
    { }

    void SetUserScale(float left, float top, float right, float bottom) override
    {
        Each([&](Canvas& c) { c.SetUserScale(left, top, right, bottom); });
    }
    void ClearCanvas() override
    {
        Each([](Canvas& c) { c.ClearCanvas(); });
    }
    void DrawLine(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Each([&](Canvas& c) { c.DrawLine(x1, y1, x2, y2, colour); });
    }
    void DrawBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Each([&](Canvas& c) { c.DrawBox(x1, y1, x2, y2, colour); });
    }
    void FillBox(float x1, float y1, float x2, float y2, Rgb colour) override
    {
        Each([&](Canvas& c) { c.FillBox(x1, y1, x2, y2, colour); });
    }
    void DrawEllipse(float x, float y, float r, Rgb colour, float aspect) override
    {
        Each([&](Canvas& c) { c.DrawEllipse(x, y, r, colour, aspect); });
    }
    void DrawArc(float x, float y, float r, Rgb colour, float start, float end) override
    {
        Each([&](Canvas& c) { c.DrawArc(x, y, r, colour, start, end); });
    }
    void SetPoint(float x, float y, Rgb colour) override
    {
        Each([&](Canvas& c) { c.SetPoint(x, y, colour); });
    }

private:
    template <typename Call> void Each(Call call)
    {
        for (Canvas* c : { static_cast<Canvas*>(&a_), static_cast<Canvas*>(&b_) }) {
            c->PenWidth = PenWidth;
            c->DashStyle = DashStyle;
            c->FillMode = FillMode;
            c->FillColor = FillColor;
            call(*c);
        }
    }

    ImageCanvas& a_;
    ImageCanvas& b_;
};

inline bool SameBytes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()
        || a.devicePixelRatio() != b.devicePixelRatio())
        return false;
    const auto bytes = static_cast<std::size_t>(a.width()) * a.depth() / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0)
            return false;
    }
    return true;
}

// The first device pixel that changed between the pictures outside the reported logical area;
// (-1, -1) when there is none.
inline QPoint ChangedOutside(const QImage& before, const QImage& after, const QRegion& reported)
{
    const qreal ratio = after.devicePixelRatio();
    const auto bytes = static_cast<std::size_t>(after.width()) * sizeof(QRgb);
    for (int y = 0; y < after.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (std::memcmp(was, is, bytes) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x) {
            if (was[x] != is[x] && !reported.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))))
                return { x, y };
        }
    }
    return { -1, -1 };
}

// The main window's canvas twice, the second painting everything anew, driven through one
// twin canvas; the scene as start-up leaves it.
struct Twins {
    ImageCanvas fast;
    ImageCanvas plain;
    TwinCanvas canvas { fast, plain };
    SceneState s = StartState();
    QRegion reported;
    QImage shown;
    int frames = 0;

    explicit Twins(qreal ratio)
        : fast(MainCanvas(ratio))
        , plain(MainCanvas(ratio))
    {
        plain.SetFrameCache(false);
        fast.SetChangeListener([this](const QRect& area) { reported += area; });
        shown = fast.Image().copy();
    }

    void Redraw() { DrawScene(canvas, s, s.TailX, s.TailY, s.HeadX, s.HeadY); }

    // Both pictures are the same, and every pixel that changed since the last check was
    // reported by the first canvas.
    bool Same(const char* frame)
    {
        ++frames;
        const QImage& now = fast.Image();
        if (!SameBytes(now, plain.Image())) {
            qWarning("the pictures differ after %s (frame %d)", frame, frames);
            return false;
        }
        const QPoint missed
            = now.size() == shown.size() ? ChangedOutside(shown, now, reported) : QPoint(-1, -1);
        if (missed.x() >= 0) {
            qWarning("pixel %d, %d changed unreported after %s (frame %d)", missed.x(), missed.y(),
                frame, frames);
            return false;
        }
        reported = QRegion();
        shown = now.copy();
        return true;
    }
};
