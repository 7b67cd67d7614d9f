#pragma once

#include <QLineEdit>

// A text field for numbers: a typed comma is turned into a period before it is inserted,
// so the decimal mark is always a period.
class InputField : public QLineEdit {
    Q_OBJECT
public:
    explicit InputField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
