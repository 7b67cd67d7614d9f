// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QFont>
#include <QLineEdit>

// A text field for numbers: a decimal sign that reaches it, typed, pasted or dropped, becomes
// the language's (a period in English, a comma in German), so the field shows one sign (the
// lesson reads either as a period).
//
// The field keeps the box and the font that it is given. A number too long for the box is drawn
// in a smaller size of that font, just small enough to show whole, while it is typed too; below
// two thirds of the given size it shrinks no further and scrolls instead.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget* parent = nullptr);

    // The font the field was given, at its full size.
    QFont GivenFont() const { return given_; }
    // The smallest share of the given size that a long text is drawn in.
    static constexpr double LeastShare = 2.0 / 3.0;

protected:
    // Left alone, a number too long for the field shows its first characters, not its last:
    // "100.0", not "00.00".
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitText();
    // The width that the text may take without scrolling, in pixels.
    int RoomForText() const;

    QFont given_;
    bool fitting_ = false;
};
