// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QHash>
#include <QImage>
#include <QLabel>

// A label of plain text that stays quick to repaint when its font is larger than the toolkit
// keeps glyph pictures for (64 device pixels): the toolkit then fills every glyph's outline at
// every repaint, which costs a large screen several milliseconds for each new sentence. Such
// text is laid out as the label lays it out and drawn from pictures of its glyphs, each filled
// from its outline once and kept. Smaller text is painted by QLabel itself.
class LargeTextLabel : public QLabel {
public:
    explicit LargeTextLabel(QWidget* parent = nullptr);

    // The device pixel size above which the toolkit draws glyphs as outlines.
    static constexpr int LargestCachedGlyph = 64;
    // Whether the label draws its text from its own glyph pictures at its font now.
    bool DrawsOwnGlyphs() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QImage& Glyph(const class QRawFont& font, quint32 index, int phase, qreal ratio);

    QHash<quint64, QImage> glyphs_;
};
