// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/KeyGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class KeyGuard : public QObject {
public:
    explicit KeyGuard(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return key->isAutoRepeat();
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const auto* widget = static_cast<QWidget*>(watched);
            return qobject_cast<const QAbstractButton*>(widget) && widget->window() == &window_;
        }
        default:
            return false;
        }
    }

private:
    QWidget& window_;
};

} // namespace

void GuardKeys(QWidget& window)
{
    new KeyGuard(window);
}
