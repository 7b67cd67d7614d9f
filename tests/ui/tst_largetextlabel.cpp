// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// A label whose font is past the toolkit's glyph pictures draws its text from its own: the same
// lines and the same ink as QLabel paints them, and at smaller sizes exactly QLabel's pixels.

#include "ui/LargeTextLabel.h"
#include "ui/Toolkit.h"

#include <QTest>

namespace {

constexpr char Sentence[] = "Drag the target with the mouse, or press RESET to begin again.";

// The label's picture on a white window.
QImage Shown(QLabel& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The rectangle around the pixels darker than half grey, and their number.
QRect Ink(const QImage& image, int* count)
{
    QRect bounds;
    *count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
                ++*count;
            }
        }
    }
    return bounds;
}

template <typename Label> void Dress(Label& label, int pixels, bool wrap)
{
    QFont font = LayoutFont("Bookman Old Style", 8, false);
    font.setPixelSize(pixels);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(wrap);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setText(QString::fromLatin1(Sentence));
    label.resize(wrap ? pixels * 18 : pixels * 40, pixels * 3);
}

} // namespace

class TestLargeTextLabel : public QObject {
    Q_OBJECT
private slots:
    void sameTextAsTheToolkit_data();
    void sameTextAsTheToolkit();
};

void TestLargeTextLabel::sameTextAsTheToolkit_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("small, painted by QLabel") << 20 << true;
    QTest::newRow("just past the glyph pictures, one line") << 66 << false;
    QTest::newRow("large, two lines") << 75 << true;
    QTest::newRow("very large, three lines") << 120 << true;
}

void TestLargeTextLabel::sameTextAsTheToolkit()
{
    QFETCH(int, pixels);
    QFETCH(bool, wrap);
    QLabel plain;
    LargeTextLabel own;
    Dress(plain, pixels, wrap);
    Dress(own, pixels, wrap);
    QCOMPARE(own.DrawsOwnGlyphs(), pixels > LargeTextLabel::LargestCachedGlyph);
    const QImage expected = Shown(plain);
    const QImage drawn = Shown(own);
    if (!own.DrawsOwnGlyphs()) {
        QCOMPARE(drawn, expected);
        return;
    }
    int expectedInk = 0, drawnInk = 0;
    const QRect expectedBounds = Ink(expected, &expectedInk);
    const QRect drawnBounds = Ink(drawn, &drawnInk);
    QVERIFY(expectedInk > 0);
    // The same lines, each glyph where QLabel puts it, within a pixel; about the same ink.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    QVERIFY2(near(drawnBounds.left(), expectedBounds.left())
            && near(drawnBounds.top(), expectedBounds.top())
            && near(drawnBounds.right(), expectedBounds.right())
            && near(drawnBounds.bottom(), expectedBounds.bottom()),
        qPrintable(QStringLiteral("ink at %1,%2 %3x%4, QLabel's at %5,%6 %7x%8")
                       .arg(drawnBounds.x())
                       .arg(drawnBounds.y())
                       .arg(drawnBounds.width())
                       .arg(drawnBounds.height())
                       .arg(expectedBounds.x())
                       .arg(expectedBounds.y())
                       .arg(expectedBounds.width())
                       .arg(expectedBounds.height())));
    QVERIFY2(std::abs(drawnInk - expectedInk) * 50 < expectedInk,
        qPrintable(QStringLiteral("%1 dark pixels, QLabel %2").arg(drawnInk).arg(expectedInk)));
}

QTEST_MAIN(TestLargeTextLabel)
#include "tst_largetextlabel.moc"
