#pragma once

#include <QLineEdit>

// A text field for numbers: a comma that reaches it, typed, pasted or dropped, becomes a
// period, so the decimal mark is always a period.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget* parent = nullptr);
};
