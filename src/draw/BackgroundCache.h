#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <functional>
#include <vector>

// The background that every redraw of the scene lays down first: a clear and a run of box
// fills, the same on every call. The first time it is painted for real and its picture kept
// with the fills that made it, and from then on the areas painted over it are tracked. When a
// clear is followed by the same fills again, the picture is not painted anew: only the areas
// painted over it are copied back from the kept one, which leaves exactly the same pixels.
//
// A run that departs from the kept one is painted for real, the clear included, as soon as it
// does, and becomes the kept background when it ends. A run ends at the first drawing that is
// not a box fill, and whenever the picture is read.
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

    // A clear of the whole picture to white, which starts a run of fills.
    void Clear(QImage& image, const Report& report);
    // A box fill; area is the part of the picture it may change.
    void Fill(QImage& image, const BoxFill& fill, const QRect& area, const Report& report);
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
    void PaintRun(QImage& image, const Report& report);
    void Restore(QImage& image, const Report& report);
    void Track(const QImage& image, const QRect& area);

    bool enabled_ = true;
    QImage kept_; // the kept background, shared with the picture until that is drawn on
    std::vector<BoxFill> keptFills_; // the fills that made it, empty when nothing is kept
    std::vector<BoxFill> run_; // the fills since the last clear, while the run goes on
    bool open_ = false; // a clear started a run that has not ended
    bool waiting_ = false; // the run repeats the kept one so far and is not painted yet
    bool onKept_ = false; // the picture is the kept background outside the areas in dirty_
    std::vector<QRect> dirty_; // logical pixels
    qint64 dirtyArea_ = 0;
};
