// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QLineEdit>

// A text field for numbers: a comma that reaches it, typed, pasted or dropped, becomes a
// period, so the decimal mark is always a period.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget* parent = nullptr);

protected:
    // Left alone, a number too long for the field shows its first characters, not its last:
    // "100.0", not "00.00".
    void focusOutEvent(QFocusEvent* event) override;
};
