// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"
#include "ui/CanvasWidget.h"
#include "ui/Form1Controls.h"
#include "ui/InputField.h"
#include "ui/LargeTextLabel.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>
#include <QPushButton>
#include <QRectF>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {

// A frame with its caption standing on its top line, the line broken behind the caption: the
// caption reads as the frame's own name, inside none of the space of the controls around it.
class CaptionFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int line = metrics.height() / 2;
        // A plain line as the caption-less frames have it: the style's group box picture
        // keeps its own room for a caption above the line.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Window).darker(125), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, line + 0.5, -0.5, -0.5), 2, 2);
        const QString caption = title();
        if (caption.isEmpty())
            return;
        const int pad = std::max(2, metrics.averageCharWidth() / 3);
        const QRect behind(metrics.averageCharWidth() - pad, 0,
            metrics.horizontalAdvance(caption) + 2 * pad, metrics.height());
        painter.fillRect(behind, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(behind, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
};

QRect PxRectOf(const TwipRect& r)
{
    return PxRect(r.Left, r.Top, r.Width, r.Height);
}

QFont FontOf(const LayoutFontSpec& font)
{
    return LayoutFont(font.Name, font.Points, font.Bold);
}

void PaintRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(
        QPalette::WindowText, QColor(ReadoutRed.Red, ReadoutRed.Green, ReadoutRed.Blue));
    widget->setPalette(palette);
}

// A red caption on the canvas, drawn inside a white outline of a pixel: on the sky's blue or
// the meadow's green its red alone is hard to read. The page draws it with the same halo.
class HaloLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect box = contentsRect();
        const int flags = static_cast<int>(alignment());
        painter.setPen(Qt::white);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0)
                    painter.drawText(box.translated(dx, dy), flags, text());
            }
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(box, flags, text());
    }
};

QLabel* MakeLabel(QWidget* parent, const ControlSpec& row)
{
    // Only the message line runs over several lines, in the largest font of the canvas's labels;
    // every other label is one line, as wide as its text needs.
    const bool message = QLatin1String(row.Name) == QLatin1String("Label9");
    const bool haloed = row.Red && row.Kind == ControlKind::CanvasLabel;
    QLabel* label = message ? new LargeTextLabel(parent)
        : haloed            ? new HaloLabel(parent)
                            : new QLabel(parent);
    label->setText(QString::fromStdString(CaptionOf(row)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(message);
    // The message line stands on the canvas, which keeps left to right; its sentences run in the
    // language's own direction.
    if (message)
        label->setLayoutDirection(QGuiApplication::layoutDirection());
    label->setTextFormat(Qt::PlainText);
    // Numbers read left to right in every language: a read-out's "11.05  11.25" is x, then y.
    if (row.Red && row.Kind == ControlKind::Label)
        label->setLayoutDirection(Qt::LeftToRight);
    if (row.Kind == ControlKind::CanvasLabel) {
        // Hidden and transparent: the mouse goes through it to the canvas.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        KeepTextWholeWhenShown(label);
    }
    return label;
}

// The widget of one row of the control table, at its designed place, in its font at the zoom
// and in its colour.
QWidget* MakeWidget(QWidget* parent, const ControlSpec& row, double zoom)
{
    QWidget* widget = nullptr;
    switch (row.Kind) {
    case ControlKind::Frame:
        if (!row.Caption.English.empty()) {
            widget = new CaptionFrame(QString::fromStdString(CaptionOf(row)), parent);
        } else {
            // A frame without a caption is a line around its controls: the style draws it with
            // a few lines, where a group box stretches its frame picture over the whole area.
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            widget = frame;
        }
        break;
    case ControlKind::Button: {
        auto* button = new QPushButton(QString::fromStdString(CaptionOf(row)), parent);
        // Enter presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        widget = button;
        break;
    }
    case ControlKind::Input: {
        auto* field = new InputField(parent);
        field->setText(QString::fromStdString(CaptionOf(row)));
        widget = field;
        break;
    }
    case ControlKind::Label:
    case ControlKind::CanvasLabel:
        widget = MakeLabel(parent, row);
        break;
    case ControlKind::Picture: {
        const QRect place = PxRectOf(row.Place);
        widget = new CanvasWidget(place.size(), parent);
        break;
    }
    case ControlKind::MenuItem:
    case ControlKind::Menu:
    case ControlKind::MenuEntry:
        return nullptr; // the menu bar's, made by BuildMenus
    }
    widget->setObjectName(QString::fromLatin1(row.Name));
    if (row.Font.Name)
        SetDesignFont(widget, FontOf(row.Font), zoom);
    if (row.Kind == ControlKind::Picture)
        widget->move(PxRectOf(row.Place).topLeft());
    else
        widget->setGeometry(PxRectOf(row.Place));
    // A caption of the catalogue keeps its box and fits its font to it; a read-out widens. Both
    // are measured when the window lays the form out at its zoom, before it is shown.
    if (!row.Caption.Id.empty() && row.Kind != ControlKind::CanvasLabel)
        MarkCaptionFitted(widget);
    if (row.Red)
        PaintRed(widget);
    return widget;
}

// The application's style, but for the item of the menu bar that the keyboard has reached: some
// styles (Fusion) highlight an item of the bar only while its menu is open, so that F10 or Alt
// would give the bar the focus with no item to be seen. The item under the keyboard is drawn as
// an item whose menu is open.
class MenuBarStyle : public QProxyStyle {
public:
    MenuBarStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    { }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && widget && widget->hasFocus()
            && option->state.testFlag(State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem reached = *item;
                reached.state |= State_Sunken;
                QProxyStyle::drawControl(element, &reached, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The items of the menu bar and of its menu, as the control table lists them.
void BuildMenus(QMainWindow& form, Form1Controls& c)
{
    QMenuBar* bar = form.menuBar();
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    // Menus keep the system's font, not the window's, at the form's zoom (ZoomMenus).
    bar->setFont(SystemFontAt(bar, 1));
    QMenu* menu = nullptr;
    for (const ControlSpec& row : ControlTable()) {
        const QString caption = QString::fromStdString(CaptionOf(row));
        QAction* action = nullptr;
        switch (row.Kind) {
        case ControlKind::MenuItem:
            action = bar->addAction(caption);
            break;
        case ControlKind::Menu:
            menu = bar->addMenu(caption);
            action = menu->menuAction();
            break;
        case ControlKind::MenuEntry:
            action = menu->addAction(caption);
            break;
        default:
            continue;
        }
        action->setObjectName(QString::fromLatin1(row.Name));
        c.Register(*row.Id, action);
    }
    c.Problem = c.MenuItem(Control::Problem);
    c.Solution = c.MenuItem(Control::Solution);
    c.Geometry = c.MenuItem(Control::Geometry);
    c.Motion = c.MenuItem(Control::Motion);
    c.BestAngle = c.MenuItem(Control::BestAngle);
    c.Angle = c.MenuItem(Control::Angle);
    c.VelocityDiagram = c.MenuItem(Control::VelocityDiagram);
}

} // namespace

void Form1Controls::Register(Control control, QObject* object)
{
    byControl_.at(static_cast<std::size_t>(control)) = object;
}

QPushButton* Form1Controls::Button(Control control) const
{
    return qobject_cast<QPushButton*>(byControl_.at(static_cast<std::size_t>(control)));
}

QAction* Form1Controls::MenuItem(Control control) const
{
    return qobject_cast<QAction*>(byControl_.at(static_cast<std::size_t>(control)));
}

namespace {

template <typename T> T* Made(const std::map<std::string, QWidget*>& made, const char* name)
{
    return static_cast<T*>(made.at(name));
}

// The widgets of the control table, each in the one that holds it.
void BuildWidgets(QWidget* client, Form1Controls& c, double zoom)
{
    std::map<std::string, QWidget*> made;
    for (const ControlSpec& row : ControlTable()) {
        const bool menu = row.Kind == ControlKind::MenuItem || row.Kind == ControlKind::Menu
            || row.Kind == ControlKind::MenuEntry;
        if (menu)
            continue;
        QWidget* widget = MakeWidget(*row.Parent ? made.at(row.Parent) : client, row, zoom);
        made[row.Name] = widget;
        if (row.Id)
            c.Register(*row.Id, widget);
    }
    c.Frame3 = Made<QFrame>(made, "Frame3");
    c.Frame1 = Made<QFrame>(made, "Frame1");
    c.Command1 = Made<QPushButton>(made, "Command1");
    c.Label5 = Made<QLabel>(made, "Label5");
    c.Text1 = { Made<InputField>(made, "Text1(0)"), Made<InputField>(made, "Text1(1)") };
    c.Label6 = Made<QLabel>(made, "Label6");
    c.Command4 = Made<QPushButton>(made, "Command4");
    c.Command2 = Made<QPushButton>(made, "Command2");
    c.Command3 = Made<QPushButton>(made, "Command3");
    c.Frame2 = Made<QGroupBox>(made, "Frame2");
    c.Label1 = Made<QLabel>(made, "Label1");
    c.Label2 = Made<QLabel>(made, "Label2");
    c.Label3 = Made<QLabel>(made, "Label3");
    c.Label4 = Made<QLabel>(made, "Label4");
    c.Picture1 = Made<CanvasWidget>(made, "Picture1");
    c.Label9 = Made<QLabel>(made, "Label9");
    for (std::size_t i = 0; i < c.Label7.size(); ++i)
        c.Label7[i] = Made<QLabel>(made, ("Label7(" + std::to_string(i) + ")").c_str());
    c.Label8 = Made<QLabel>(made, "Label8");
    c.Label10 = Made<QLabel>(made, "Label10");
}

} // namespace

QFont Form1DesignFont()
{
    return FontOf(FormFont);
}

QFont DesignFontOf(const char* control)
{
    for (const ControlSpec& row : ControlTable()) {
        if (QLatin1String(row.Name) == QLatin1String(control) && row.Font.Name)
            return FontOf(row.Font);
    }
    return Form1DesignFont();
}

Form1Controls BuildForm1MenuBar(QMainWindow& form)
{
    Form1Controls c;
    form.setCentralWidget(new QWidget(&form));
    BuildMenus(form, c);
    return c;
}

void BuildForm1Controls(QMainWindow& form, Form1Controls& c, double zoom)
{
    form.setFont(ZoomedFont(Form1DesignFont(), zoom));
    QWidget* client = form.centralWidget();
    BuildWidgets(client, c, zoom);

    // Under the form, at its left edge and in its font; the window places it with the form.
    c.StatusLine = new LargeTextLabel(client);
    c.StatusLine->setObjectName(QStringLiteral("StatusLine"));
    c.StatusLine->setTextFormat(Qt::PlainText);
    c.StatusLine->setWordWrap(true);
    c.StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    c.Timer1 = new QTimer(&form);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setTimerType(Qt::PreciseTimer);
    c.Timer1->setInterval(0);
}
