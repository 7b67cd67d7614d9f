// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The canvas widget repaints only the parts of the picture that changed. These tests read the
// window as the screen shows it after flights, aims and drags, and compare the canvas there
// with the picture pixel for pixel: a part left out of a repaint would show a stale pixel.

#include "support/Form1Driver.h"

#include <QScreen>

namespace {

// The first pixel where the window shows something else than the picture, outside the labels
// that stand on it; (-1, -1) when there is none.
QPoint FirstStalePixel(Form1Driver& d)
{
    QApplication::processEvents();
    CanvasWidget* picture = d.Picture();
    const QPoint at = picture->mapTo(&d.form, QPoint(0, 0));
    const QImage shown
        = d.form.screen()
              ->grabWindow(d.form.winId(), at.x(), at.y(), picture->width(), picture->height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
    const QImage& image = picture->Image();
    if (shown.size() != image.size())
        return { -2, -2 };
    QRegion labels;
    for (const QWidget* label : picture->findChildren<QWidget*>()) {
        if (label->isVisible())
            labels += label->geometry();
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool differs
                = (shown.pixel(x, y) | 0xff000000u) != (image.pixel(x, y) | 0xff000000u);
            if (differs && !labels.contains(QPoint(x, y)))
                return { x, y };
        }
    }
    return { -1, -1 };
}

} // namespace

class TestCanvasWidget : public QObject {
    Q_OBJECT
private slots:
    void windowShowsThePicture();
};

void TestCanvasWidget::windowShowsThePicture()
{
    Form1Driver d;
    QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
    d.Reset();
    d.Adjust();
    QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
    d.Shoot();
    QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
    d.Reset();
    d.Aim("60", "25");
    d.Adjust();
    d.Shoot();
    QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
    d.Reset();
    d.Press(d.form.S.TargetX, d.form.S.TargetY);
    for (const QPointF& to :
        { QPointF(6500, 2500), QPointF(700, 1200), QPointF(3000, 6000), QPointF(9500, 100) }) {
        d.MoveHeld(static_cast<float>(to.x()), static_cast<float>(to.y()));
        QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
    }
    d.Release(5000, 3000);
    QCOMPARE(FirstStalePixel(d), QPoint(-1, -1));
}

QTEST_MAIN(TestCanvasWidget)
#include "tst_canvaswidget.moc"
