#include "ui/InputField.h"

#include <QKeyEvent>

InputField::InputField(QWidget* parent)
    : QLineEdit(parent)
{ }

void InputField::keyPressEvent(QKeyEvent* event)
{
    if (event->text() == QStringLiteral(",")) {
        QKeyEvent period(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
            event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&period);
        event->setAccepted(period.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}
