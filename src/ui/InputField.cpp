// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/InputField.h"

#include "scene/Catalogue.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

// Accepts every text, with either decimal sign turned into the language's. A line edit asks
// its validator about every change, whatever its route (keys, the clipboard, a drop, an input
// method).
class PeriodForComma : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        const QChar sign = QString::fromStdString(Decimal(".")).at(0);
        input.replace(sign == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'), sign);
        return Acceptable;
    }
};

// The line edit draws its text this far in from its contents on either side.
constexpr int LineEditMargin = 2;
// Clear pixels kept between the ink and the room's edges, and for the text cursor: a quarter
// of an average character, at least two.
int InkClearance(const QFont& font)
{
    return std::max(2, QFontMetrics(font).averageCharWidth() / 4);
}

// How wide the text is drawn in a font: its advance, or its ink where that reaches further.
qreal TextWidth(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.right()) - std::min<qreal>(0, ink.left());
}

} // namespace

InputField::InputField(QWidget* parent)
    : QLineEdit(parent)
    , given_(font())
{
    setValidator(new PeriodForComma(this));
    // A number, written left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    connect(this, &QLineEdit::textChanged, this, [this] { FitText(); });
}

void InputField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}

void InputField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // A font set from outside (the layout's, or its zoom) is the full size from now on.
    if (event->type() == QEvent::FontChange && !fitting_) {
        given_ = font();
        FitText();
    }
}

void InputField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitText();
}

int InputField::RoomForText() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * LineEditMargin
        - InkClearance(given_);
}

void InputField::FitText()
{
    const double full = given_.pointSizeF();
    if (!(full > 0))
        return;
    const QString shown = text();
    const qreal room = RoomForText();
    double points = full;
    if (!shown.isEmpty() && room > 0) {
        const qreal width = TextWidth(given_, shown);
        if (width > room) {
            // Text widths grow about in step with the size; hinting makes them uneven, so the
            // size is lowered in small steps from the estimate until the text fits.
            const double least = full * LeastShare;
            points = std::max(least, std::floor(full * room / width * 4) / 4);
            QFont trial = given_;
            for (;;) {
                trial.setPointSizeF(points);
                if (TextWidth(trial, shown) <= room || points <= least)
                    break;
                points = std::max(least, points - 0.25);
            }
        }
    }
    QFont drawn = given_;
    drawn.setPointSizeF(points);
    if (drawn == font())
        return;
    fitting_ = true;
    setFont(drawn);
    fitting_ = false;
}
