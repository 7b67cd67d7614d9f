#pragma once

#include "draw/RowRuns.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>
#include <vector>

// The background that every redraw of the scene lays down first: a clear and a run of box
// fills, the same on every call. A clear and the fills after it are held back until the run
// ends, at the first drawing that is not a box fill or when the picture is read; a run cut
// short by another clear is never painted at all. A run that differs from the kept one is
// then painted for real, and its picture kept (as runs of equal pixels along each row, a few
// bytes per row) with the fills that made it; from then on the areas painted over it are
// tracked. A run equal to the kept one is not painted: only the areas painted over the kept
// background are copied back from it, which leaves exactly the pixels a painting would.
class BackgroundCache {
public:
    // Told which part of the picture (logical pixels) may have changed.
    using Report = std::function<void(const QRect&)>;

    // A box fill as it reaches the picture: its rectangle in logical pixels, after clipping.
    struct BoxFill {
        QRectF Rect;
        QRgb Colour;
    };

    // Forgets the kept background: the picture was replaced.
    void Forget();
    // Off, every clear and fill is painted at once and nothing is kept; for comparisons.
    void SetEnabled(bool enabled);

    // A clear of the whole picture to white, which starts a run of fills. What it may change is
    // reported at once.
    void Clear(QImage& image, const Report& report);
    // A box fill: true when it joins the open run; otherwise the caller paints it as any other
    // drawing.
    bool Collect(const BoxFill& fill);
    // Ends a run before the picture is drawn on otherwise or read.
    void Settle(QImage& image, const Report& report)
    {
        if (open_)
            EndRun(image, report);
    }
    // After drawing other than a box fill: the part of the picture it may have changed.
    void Painted(const QImage& image, const QRect& area);

private:
    void EndRun(QImage& image, const Report& report);
    bool RepeatsKept() const;
    void Keep(const QImage& image);
    void Restore(QImage& image, const Report& report);
    void Track(const QImage& image, const QRect& area);
    void ForgetDirty();

    bool enabled_ = true;
    RowRuns kept_; // the kept background
    std::vector<BoxFill> keptFills_; // the fills that made it, empty when nothing is kept
    std::vector<BoxFill> run_; // the fills since the last clear, while the run goes on
    bool open_ = false; // a clear started a run that has not ended
    bool onKept_ = false; // the picture is the kept background outside the areas in dirty_
    std::vector<QRect> dirty_; // logical pixels
    qint64 dirtyArea_ = 0;
};
