// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The canvas widget repaints only the parts of the picture that changed. These tests read the
// window as the screen shows it after flights, aims and drags, and compare the canvas there
// with the picture pixel for pixel: a part left out of a repaint would show a stale pixel.

#include "support/Form1Driver.h"
#include "ui/Toolkit.h"

#include <QFrame>
#include <QScreen>

#include <cmath>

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

// Up to count scene points, spread over the picture, where it shows this colour.
QList<QPointF> PlacesOf(Form1Driver& d, const QColor& colour, int count)
{
    const QImage& image = d.Picture()->Image();
    const UserScale& scale = d.Picture()->Scale();
    const qreal ratio = image.devicePixelRatio();
    QList<QPointF> all;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                all.append(
                    { scale.FromPixelX((x + 0.5) / ratio), scale.FromPixelY((y + 0.5) / ratio) });
        }
    }
    QList<QPointF> some;
    for (int i = 0; i < count && !all.isEmpty(); ++i)
        some.append(all.at(all.size() * i / count));
    return some;
}

// True when the picture shows this colour within two logical pixels of a scene point.
bool ShownNear(Form1Driver& d, const QPointF& at, const QColor& colour)
{
    const QImage& image = d.Picture()->Image();
    const qreal ratio = image.devicePixelRatio();
    const QPointF centre
        = d.PixelOf(static_cast<float>(at.x()), static_cast<float>(at.y())) * ratio;
    const int reach = static_cast<int>(std::ceil(2 * ratio));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const QPoint p(qFloor(centre.x()) + x, qFloor(centre.y()) + y);
            if (image.valid(p) && image.pixelColor(p) == colour)
                return true;
        }
    }
    return false;
}

// The labels shown on the canvas by the scene point of their upper-left corner.
QHash<QString, QPointF> ShownLabels(Form1Driver& d)
{
    QHash<QString, QPointF> shown;
    const UserScale& scale = d.Picture()->Scale();
    for (const QLabel* label : d.Picture()->findChildren<QLabel*>()) {
        if (label->isVisible())
            shown.insert(label->objectName(),
                { scale.FromPixelX(label->x()), scale.FromPixelY(label->y()) });
    }
    return shown;
}

} // namespace

class TestCanvasWidget : public QObject {
    Q_OBJECT
private slots:
    void windowShowsThePicture();
    void screenChangeKeepsThePicture_data();
    void screenChangeKeepsThePicture();
};

void TestCanvasWidget::screenChangeKeepsThePicture_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("labels"); // shown on the canvas; -1: not counted
    QTest::addColumn<double>("share"); // of the places that keep their colour
    const QColor construction(190, 190, 190), vectors(120, 120, 120), trail(Qt::black);
    // A pen one pixel wide measures its dashes along the line's longer axis, a wider one
    // along the line: on a slanting dashed line some ends of dashes move by a few pixels.
    QTest::newRow("construction, larger screen") << "Geometry" << construction << 1.5 << 6 << 0.85;
    QTest::newRow("construction, smaller screen") << "Geometry" << construction << 0.8 << 6 << 0.85;
    QTest::newRow("velocity diagram") << "VelocityDiagram" << vectors << 2.7 << 10 << 1.0;
    QTest::newRow("a shot's trail") << "Command2" << trail << 2.0 << -1 << 1.0;
}

// A new screen zooms the form: the canvas takes its new size, the picture shows again what
// was drawn on it, and the labels stand where they stood on the scene.
void TestCanvasWidget::screenChangeKeepsThePicture()
{
    QFETCH(QString, shown);
    QFETCH(QColor, colour);
    QFETCH(double, zoom);
    QFETCH(int, labels);
    QFETCH(double, share);
    Form1Driver d;
    d.Reset();
    d.Adjust();
    if (shown == "Command2") {
        d.Shoot();
    } else {
        d.Choose("Geometry");
        d.Choose(qPrintable(shown));
    }
    const QList<QPointF> places = PlacesOf(d, colour, 60);
    QVERIFY(places.size() == 60);
    const QHash<QString, QPointF> before = ShownLabels(d);
    if (labels >= 0)
        QCOMPARE(before.size(), labels);
    const double pixelBefore = d.Picture()->Scale().FromPixelsW(1); // scene units

    ApplyZoom(d.form.Ui.Frame3, zoom);
    d.Picture()->MatchScreen();
    QApplication::processEvents();

    QCOMPARE(d.Picture()->width(), qRound(641 * zoom));
    QStringList missing;
    for (const QPointF& at : places) {
        if (!ShownNear(d, at, colour))
            missing << QString("(%1, %2)").arg(at.x()).arg(at.y());
    }
    QVERIFY2(missing.size() <= places.size() * (1 - share), qPrintable(missing.join(' ')));
    const QHash<QString, QPointF> after = ShownLabels(d);
    QCOMPARE(after.keys().size(), before.size());
    // Each place is rounded to whole pixels at either size.
    const double pixel = pixelBefore + d.Picture()->Scale().FromPixelsW(1);
    for (auto at = before.cbegin(); at != before.cend(); ++at) {
        const QPointF moved = after.value(at.key()) - at.value();
        QVERIFY2(std::abs(moved.x()) <= pixel && std::abs(moved.y()) <= pixel,
            qPrintable(QString("%1 from %2, %3 to %4, %5")
                           .arg(at.key())
                           .arg(at.value().x())
                           .arg(at.value().y())
                           .arg(after.value(at.key()).x())
                           .arg(after.value(at.key()).y())));
    }
}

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
