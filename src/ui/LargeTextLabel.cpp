// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/LargeTextLabel.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// Glyphs are kept at this many places between two device pixels across.
constexpr int Phases = 4;

} // namespace

LargeTextLabel::LargeTextLabel(QWidget* parent)
    : QLabel(parent)
{ }

bool LargeTextLabel::DrawsOwnGlyphs() const
{
    return textFormat() == Qt::PlainText
        && QFontInfo(font()).pixelSize() * devicePixelRatioF() > LargestCachedGlyph;
}

void LargeTextLabel::changeEvent(QEvent* event)
{
    // Another font or colour: other glyph pictures.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        glyphs_.clear();
    QLabel::changeEvent(event);
}

const QImage& LargeTextLabel::Glyph(const QRawFont& font, quint32 index, int phase, qreal ratio)
{
    const quint64 key = (quint64(index) << 8) | quint64(phase);
    auto found = glyphs_.find(key);
    if (found != glyphs_.end())
        return *found;
    // The outline in device pixels, moved right by the phase; the picture covers it with a
    // pixel to spare on each side, its origin at the glyph's origin rounded down.
    QTransform scale;
    scale.scale(ratio, ratio);
    QPainterPath outline = scale.map(font.pathForGlyph(index));
    outline.translate(qreal(phase) / Phases, 0);
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage picture(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(outline, palette().color(foregroundRole()));
    }
    picture.setOffset(bounds.topLeft());
    return *glyphs_.insert(key, picture);
}

void LargeTextLabel::paintEvent(QPaintEvent* event)
{
    if (!DrawsOwnGlyphs() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // Laid out as QLabel lays out its plain text (through QPainter::drawText): lines broken at
    // word boundaries within the contents' width, the first at the top, each next one a leading
    // below the last, on whole pixels.
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout(shown, font(), this);
    QTextOption option(alignment());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font(), this).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();

    QPainter painter(this);
    // The device painted on: the window's buffer, or an image when the label is rendered.
    const qreal ratio = painter.device()->devicePixelRatioF();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // The glyph's origin in device pixels: whole ones down, a quarter phase across.
            const QPointF at = (places[i] + area.topLeft()) * ratio;
            const qreal across = std::floor(at.x() * Phases + 0.5) / Phases;
            const int whole = qFloor(across);
            const int phase = qBound(0, qRound((across - whole) * Phases), Phases - 1);
            const QImage& glyph = Glyph(font, indexes[i], phase, ratio);
            const QPoint corner = QPoint(whole, qRound(at.y())) + glyph.offset();
            painter.save();
            painter.resetTransform();
            painter.scale(1 / ratio, 1 / ratio);
            painter.drawImage(corner, glyph);
            painter.restore();
        }
    }
}
