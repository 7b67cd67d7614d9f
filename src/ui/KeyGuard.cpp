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
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (type == QEvent::KeyRelease) {
                Released(*key);
                return false;
            }
            return Repeated(*key);
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const auto* widget = static_cast<QWidget*>(watched);
            return type == QEvent::KeyPress && qobject_cast<const QAbstractButton*>(widget)
                && widget->window() == &window_;
        }
        default:
            return false;
        }
    }

private:
    // A key that the window system repeats comes as a release and a press at the same moment.
    // The toolkit marks such a press as repeated only when it sees both at once; a busy
    // machine can hand it the press a little later, so the moment of the last release of Enter
    // is kept here too.
    bool Repeated(const QKeyEvent& press) const
    {
        return press.isAutoRepeat() || (releasedAt_ != 0 && press.timestamp() == releasedAt_);
    }
    void Released(const QKeyEvent& release) { releasedAt_ = release.timestamp(); }

    QWidget& window_;
    quint64 releasedAt_ = 0;
};

} // namespace

void GuardKeys(QWidget& window)
{
    new KeyGuard(window);
}
