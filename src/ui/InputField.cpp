// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/InputField.h"

#include <QValidator>

namespace {

// Accepts every text, with its commas turned into periods. A line edit asks its validator
// about every change, whatever its route (keys, the clipboard, a drop, an input method).
class PeriodForComma : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input.replace(QLatin1Char(','), QLatin1Char('.'));
        return Acceptable;
    }
};

} // namespace

InputField::InputField(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new PeriodForComma(this));
}

void InputField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    setCursorPosition(0);
}
