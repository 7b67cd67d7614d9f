// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Accessibility.h"

#include "commands/ControlTable.h"
#include "scene/Messages.h"
#include "scene/SceneDescription.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1.h"
#include "ui/InputField.h"
#include "ui/Toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace {

constexpr int DescriptionDelayMs = 100;

// The canvas is announced as a canvas and a plain top-level widget (the problem statements
// window) as a window, not as bare containers.
QAccessibleInterface* AccessibleByRole(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("CanvasWidget"))
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Keeps the description of the canvas in step with the scene. Every picture and every change
// of the message line is painted, so each repaint of the canvas or of the message line (and
// each showing or hiding of the latter) brings the description up to date, at most once per
// DescriptionDelayMs: a flight repaints far more often than anyone can listen.
class SceneNarrator : public QObject {
public:
    explicit SceneNarrator(Form1& f)
        : QObject(&f)
        , form_(f)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(DescriptionDelayMs);
        connect(&timer_, &QTimer::timeout, this, [this] { Update(); });
        form_.Ui.Picture1->installEventFilter(this);
        form_.Ui.Label9->installEventFilter(this);
        form_.Ui.StatusLine->installEventFilter(this);
        Update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Paint || type == QEvent::Show || type == QEvent::Hide)
            && !timer_.isActive())
            timer_.start();
        return QObject::eventFilter(watched, event);
    }

private:
    void Update()
    {
        const QLabel* line = form_.Ui.Label9;
        const std::string message = line->isHidden() ? std::string() : line->text().toStdString();
        const bool flying = Running(form_.Actions(), LongAction::Flight);
        const QString text = QString::fromStdString(DescribeScene(form_.S, message, flying));
        if (form_.Ui.Picture1->accessibleDescription() != text)
            form_.Ui.Picture1->setAccessibleDescription(text);
        Announce(message);
    }

    // A screen reader presents a change of the description of the control that has the focus,
    // and passes over text that changes elsewhere. So what is new on the status line, and on
    // the message line while it is shown, becomes the description of every button and input:
    // whichever has the focus, it is read out, and read again when the focus comes to another.
    // Only the line that changed is read, so a message of a worked solution is not preceded
    // by a status sentence heard before.
    void Announce(const std::string& message)
    {
        const QString status = form_.Ui.StatusLine->text();
        const QString shown = CaptionText(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
        QString news;
        if (status != heardStatus_)
            news = status;
        if (!shown.isEmpty() && shown != heardMessage_)
            news += (news.isEmpty() ? QString() : QStringLiteral(" ")) + shown;
        heardStatus_ = status;
        heardMessage_ = shown;
        if (news.isEmpty())
            return;
        const Form1Controls& c = form_.Ui;
        for (QWidget* control :
            { static_cast<QWidget*>(c.Command1), static_cast<QWidget*>(c.Text1[0]),
                static_cast<QWidget*>(c.Text1[1]), static_cast<QWidget*>(c.Command4),
                static_cast<QWidget*>(c.Command2), static_cast<QWidget*>(c.Command3) }) {
            if (control->accessibleDescription() != news)
                control->setAccessibleDescription(news);
        }
    }

    Form1& form_;
    QTimer timer_;
    QString heardStatus_, heardMessage_; // as last announced
};

// The names and descriptions of the control table, as the page gives them too.
void NameControls(Form1& f)
{
    for (const ControlSpec& row : ControlTable()) {
        const AccessibleText text = AccessibleTextOf(row.Name);
        if (!text.Name && !text.Description)
            continue;
        auto* widget = f.findChild<QWidget*>(QString::fromLatin1(row.Name));
        if (!widget)
            continue;
        if (text.Name)
            widget->setAccessibleName(Said(*text.Name));
        if (text.Description)
            widget->setAccessibleDescription(Said(*text.Description));
    }
    f.Ui.Label5->setBuddy(f.Ui.Text1[0]);
    f.Ui.Label6->setBuddy(f.Ui.Text1[1]);
}

void SetFocusOrder(Form1Controls& c)
{
    const std::array<QWidget*, 7> order { c.Command1, c.Text1[0], c.Text1[1], c.Command4,
        c.Command2, c.Command3, c.Picture1 };
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

void NameEmptyReadout(QLabel* label)
{
    const QString name = label->text().isEmpty() ? Said(Msg::NameNotShown) : QString();
    if (label->accessibleName() != name)
        label->setAccessibleName(name);
}

void MakeAccessible(Form1& f)
{
    QAccessible::installFactory(AccessibleByRole);
    Form1Controls& c = f.Ui;
    f.setAccessibleName(QStringLiteral("bowshot"));
    NameControls(f);
    NameEmptyReadout(c.Label4);
    SetFocusOrder(c);
    new SceneNarrator(f);
}
