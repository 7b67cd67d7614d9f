// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Form2.h"

#include "scene/ProblemText.h"
#include "ui/Toolkit.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// The layout of the window, twips: the label stands 240 in from the left and the top, and
// leaves 285 to the right and 225 below.
constexpr int FormWidth = 9300, FormHeight = 6360;
constexpr int LabelLeft = 240, LabelTop = 240, LabelRight = 285, LabelBottom = 225;
// The window keeps this far from the canvas's left edge, as the message line does.
constexpr int SkyInset = 120;

// The problem statements window. Escape closes it, as its close box does.
class ProblemsWindow : public QWidget {
public:
    ProblemsWindow()
        : QWidget(nullptr, Qt::Window)
    { }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

QWidget* CreateForm2()
{
    auto* form = new ProblemsWindow;
    form->setObjectName("Form2");
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle("The Tobrin's Problems");
    form->resize(Px(FormWidth), Px(FormHeight));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 255));
    form->setPalette(palette);
    form->setAutoFillBackground(true);

    // The label fills the window less its margins and wraps its lines at word boundaries
    // anew whenever the window is resized.
    auto* label = new QLabel(form);
    label->setObjectName("Label1");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LayoutFont("Bookman Old Style", 12, false));
    label->setAutoFillBackground(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, Qt::black);
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(labelPalette);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(Px(LabelLeft), Px(LabelTop), Px(LabelRight), Px(LabelBottom));
    layout->addWidget(label);
    return form;
}

// The canvas of the main window, if one is shown.
const QWidget* MainCanvas()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"Form1" || !window->isVisible())
            continue;
        if (const auto* canvas = window->findChild<QWidget*>("Picture1"))
            return canvas;
    }
    return nullptr;
}

// Opens the window over the canvas's sky: its upper-left corner (that of its frame) at the
// canvas's left, just below the message line, and the window no larger than the canvas and
// the screen leave room for below that, so that it covers neither the commands and read-outs
// beside the canvas nor the menu bar above it, nor the message line. The frame's own size is
// known only once the window system has framed the window; until then it counts as none.
void PlaceOverSky(QWidget& form, const QWidget& canvas)
{
    QRect area(canvas.mapToGlobal(QPoint(0, 0)), canvas.size());
    if (const auto* message = canvas.findChild<QWidget*>("Label9"))
        area.setTop(canvas.mapToGlobal(message->geometry().bottomLeft()).y() + 1);
    area.setLeft(area.left() + Px(SkyInset));
    if (const QScreen* screen = canvas.screen())
        area = area.intersected(screen->availableGeometry());
    if (area.isEmpty()) // the canvas is off the screen: the window system places it
        return;

    const QSize frame = form.frameGeometry().size() - form.size();
    form.resize(std::min(form.width(), area.width() - frame.width()),
        std::min(form.height(), area.height() - frame.height()));
    form.move(area.topLeft());
}

} // namespace

QWidget* ShowProblems(const QWidget* canvas)
{
    static QPointer<QWidget> form;
    if (!form) {
        form = CreateForm2();
        if (!canvas)
            canvas = MainCanvas();
        if (canvas)
            PlaceOverSky(*form, *canvas);
    }
    // The text is built anew on every request; a carriage return starts a new line.
    auto* label = form->findChild<QLabel*>("Label1");
    label->setText(QString::fromStdString(ProblemStatements()).replace('\r', '\n'));
    // Asked for again, it comes back from the taskbar and to the front, where it was left.
    form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}
