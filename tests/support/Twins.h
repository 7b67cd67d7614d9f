// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/SceneRenderer.h"
#include "qtcanvas/ImageCanvas.h"
#include "support/Pixels.h"
#include "support/StartState.h"

#include <QImage>
#include <QRegion>
#include <QtGlobal>

#include <cstring>

// Two canvases of the main window driven by the same calls, the second painting everything
// anew, and the checks that compare them.

// Hands every call, with the settings in force, to both canvases.
class TwinCanvas : public Canvas {
public:
    TwinCanvas(Canvas& a, Canvas& b)
        : a_(a)
        , b_(b)
    { }

    void Draw(const DrawCall& call) override
    {
        a_.Draw(call);
        b_.Draw(call);
    }

private:
    Canvas& a_;
    Canvas& b_;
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
    const auto bytes = static_cast<std::size_t>(after.width()) * after.depth() / 8;
    for (int y = 0; y < after.height(); ++y) {
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y), bytes) == 0)
            continue;
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)
                && !reported.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))))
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
