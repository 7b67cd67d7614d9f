// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Form2.h"

#include "commands/ControlTable.h"
#include "commands/FormRules.h"
#include "scene/Messages.h"
#include "scene/ProblemText.h"
#include "scene/SceneState.h"
#include "ui/Toolkit.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The layout of the window, twips.
constexpr int FormWidth = ProblemsWidthTwips, FormHeight = ProblemsHeightTwips;
constexpr int LabelLeft = ProblemsMarginTwips[0], LabelTop = ProblemsMarginTwips[1],
              LabelRight = ProblemsMarginTwips[2], LabelBottom = ProblemsMarginTwips[3];
constexpr double LabelPoints = ProblemsPoints;

int Zoomed(int twips, double zoom)
{
    return qRound(twips * zoom / TwipsPerPixel);
}

// The problem statements window. Escape closes it, as its close box does.
class ProblemsWindow : public QWidget {
public:
    explicit ProblemsWindow(QWidget* owner)
        : QWidget(owner, Qt::Dialog)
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

QPalette WhiteOnBlack(QPalette palette)
{
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    return palette;
}

QWidget* CreateForm2(QWidget* owner)
{
    auto* form = new ProblemsWindow(owner);
    form->setObjectName("Form2");
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(Said(Msg::ProblemsTitle));
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, QColor(192, 255, 255));
    form->setPalette(palette);
    form->setAutoFillBackground(true);

    // The label fills the window less its margins and wraps its lines at word boundaries
    // anew whenever the window is resized; a text taller than the room scrolls.
    auto* area = new QScrollArea(form);
    area->setObjectName("Label1Area");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    area->viewport()->setPalette(WhiteOnBlack(area->viewport()->palette()));
    area->viewport()->setAutoFillBackground(true);
    auto* label = new QLabel;
    label->setObjectName("Label1");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    label->setPalette(WhiteOnBlack(label->palette()));
    area->setWidget(label);

    auto* layout = new QVBoxLayout(form);
    layout->addWidget(area);
    return form;
}

// The font and margins at a zoom.
void ZoomStatements(QWidget& form, double zoom)
{
    form.findChild<QLabel*>("Label1")->setFont(
        LayoutFont(BookmanFamily, LabelPoints * zoom, false));
    form.layout()->setContentsMargins(Zoomed(LabelLeft, zoom), Zoomed(LabelTop, zoom),
        Zoomed(LabelRight, zoom), Zoomed(LabelBottom, zoom));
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

// The frame that the window system puts around the window. It is known only once the window is
// framed; until then a title bar of the style's height is assumed, so that the frame does not
// push the window over what it must leave clear.
QMargins FrameOf(const QWidget& form)
{
    const QRect frame = form.frameGeometry();
    const QRect inner = form.geometry();
    if (frame != inner)
        return { inner.left() - frame.left(), inner.top() - frame.top(),
            frame.right() - inner.right(), frame.bottom() - inner.bottom() };
    return { 0, form.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form), 0, 0 };
}

// Opens the window over the canvas, below the message line and right of the canvas's left
// edge, so that it covers neither the commands and read-outs beside the canvas nor the menu bar
// above it, nor the message line; of the parts of that room above, below, left and right of
// what it must leave clear, it takes the one that shows most of the window at its full size,
// and is made no larger than that part.
void PlaceOverCanvas(QWidget& form, const QWidget& canvas, const QRect& keepClear)
{
    QRect room(canvas.mapToGlobal(QPoint(0, 0)), canvas.size());
    if (const auto* message = canvas.findChild<QWidget*>("Label9"))
        room.setTop(canvas.mapToGlobal(message->geometry().bottomLeft()).y() + 1);
    room.setLeft(room.left() + Px(ProblemsSkyInsetTwips));
    if (const QScreen* screen = canvas.screen())
        room = room.intersected(screen->availableGeometry());
    if (room.isEmpty()) // the canvas is off the screen: the window system places it
        return;

    const auto box = [](const QRect& r) {
        return ScreenBox { double(r.left()), double(r.top()), double(r.left() + r.width()),
            double(r.top() + r.height()) };
    };
    const QMargins frame = FrameOf(form);
    const QSize wanted = form.size().grownBy(frame);
    const ScreenBox best = PlaceClearOf(box(room),
        keepClear.isValid() ? box(keepClear) : ScreenBox {}, wanted.width(), wanted.height());
    if (best.Empty())
        return;
    form.resize(qRound(best.Width()) - frame.left() - frame.right(),
        qRound(best.Height()) - frame.top() - frame.bottom());
    form.move(qRound(best.Left), qRound(best.Top));
}

} // namespace

QWidget* ShowProblems(const ProblemsPlace& place)
{
    static QPointer<QWidget> form;
    const double zoom = place.zoom > 0 ? place.zoom : 1;
    if (!form) {
        const QWidget* canvas = place.canvas ? place.canvas : MainCanvas();
        form = CreateForm2(canvas ? canvas->window() : nullptr);
        form->resize(Zoomed(FormWidth, zoom), Zoomed(FormHeight, zoom));
        if (canvas)
            PlaceOverCanvas(*form, *canvas, place.keepClear);
    }
    ZoomStatements(*form, zoom);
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
