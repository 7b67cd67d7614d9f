// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/CanvasWidget.h"
#include "ui/Form1Controls.h"
#include "ui/InputField.h"
#include "ui/Toolkit.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace {

// Which button and which menu item is which: its control, layout name and caption.
struct ControlRow {
    Control Id;
    const char* Name;
    const char* Caption;
};

constexpr std::array<ControlRow, 11> ControlTable { {
    { Control::Command1, "Command1", "RESET" },
    { Control::Command4, "Command4", "ADJUST" },
    { Control::Command2, "Command2", "SHOOT" },
    { Control::Command3, "Command3", "QUIT" },
    { Control::Problem, "Problem", "&Problems   " },
    { Control::Solution, "Solution", "&Solutions   " },
    { Control::Geometry, "Geometry", "Geometry" },
    { Control::Motion, "Motion", "Initial Velocity (Problem 1)" },
    { Control::BestAngle, "BestAngle", "Best Angle (Problem 2)" },
    { Control::Angle, "Angle", "Possible Angles (Problem 3)" },
    { Control::VelocityDiagram, "VelocityDiagram", "&Velocity Diagram   " },
} };

const ControlRow& RowOf(Control control)
{
    return *std::find_if(ControlTable.begin(), ControlTable.end(),
        [control](const ControlRow& row) { return row.Id == control; });
}

constexpr const char* Bookman = "Bookman Old Style";
constexpr const char* Arial = "Arial";
constexpr const char* SansSerif = "MS Sans Serif";

void PaintRed(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    widget->setPalette(palette);
}

QGroupBox* MakeFrame(
    QWidget* parent, const char* name, QRect place, const QString& caption, const QFont& font)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    frame->setFont(font);
    return frame;
}

QLabel* MakeLabelAt(
    QWidget* parent, const QString& name, QRect place, const char* caption, const QFont& font)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only the message line runs over several lines; every other label is one line, as wide
    // as its text needs.
    label->setWordWrap(name == QLatin1String("Label9"));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeLabel(
    QWidget* parent, const char* name, QRect place, const char* caption, const QFont& font)
{
    QLabel* label = MakeLabelAt(parent, QString::fromLatin1(name), place, caption, font);
    KeepTextWhole(label);
    return label;
}

// Gives a hidden label its line height when it is first shown, so that its font is loaded
// then and not while the window is built.
class OneLineWhenShown : public QObject {
public:
    explicit OneLineWhenShown(QLabel* label)
        : QObject(label)
        , label_(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Show)
            KeepTextWhole(label_);
        return false;
    }

private:
    QLabel* label_;
};

// A label on the canvas: hidden, transparent; the mouse goes through it to the canvas.
QLabel* MakeCanvasLabel(CanvasWidget* picture, const QString& name, QRect place, const QFont& font)
{
    QLabel* label = MakeLabelAt(picture, name, place, "", font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    new OneLineWhenShown(label);
    return label;
}

QPushButton* MakeButton(QWidget* parent, Control control, QRect place)
{
    const ControlRow& row = RowOf(control);
    auto* button = new QPushButton(QString::fromLatin1(row.Caption), parent);
    button->setObjectName(QString::fromLatin1(row.Name));
    button->setGeometry(place);
    // Enter presses the button that has the focus, as Space does.
    button->setAutoDefault(true);
    return button;
}

InputField* MakeInput(QWidget* parent, const char* name, QRect place, const char* text)
{
    auto* field = new InputField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->setFont(LayoutFont(Bookman, 12, true));
    field->setText(QString::fromLatin1(text));
    return field;
}

QString CaptionOf(Control control)
{
    return QString::fromLatin1(RowOf(control).Caption);
}

QAction* NameAction(QAction* action, Control control)
{
    action->setObjectName(QString::fromLatin1(RowOf(control).Name));
    return action;
}

void BuildCommands(Form1Controls& c)
{
    const QFont label = LayoutFont(Bookman, 12, true);
    c.Frame1 = MakeFrame(c.Frame3, "Frame1", PxRect(120, 120, 1875, 3855), QString(),
        LayoutFont(Bookman, 8.25, false));
    c.Command1 = MakeButton(c.Frame1, Control::Command1, PxRect(120, 240, 1725, 495));
    c.Label5 = MakeLabel(c.Frame1, "Label5", PxRect(120, 930, 975, 255), "Angle ", label);
    c.Text1[0] = MakeInput(c.Frame1, "Text1(0)", PxRect(960, 840, 855, 405), "45");
    c.Label6 = MakeLabel(c.Frame1, "Label6", PxRect(120, 1440, 975, 255), "V [m/s]", label);
    c.Text1[1] = MakeInput(c.Frame1, "Text1(1)", PxRect(1080, 1320, 720, 405), "20");
    c.Command4 = MakeButton(c.Frame1, Control::Command4, PxRect(120, 1920, 1725, 495));
    c.Command2 = MakeButton(c.Frame1, Control::Command2, PxRect(120, 2520, 1725, 495));
    c.Command3 = MakeButton(c.Frame1, Control::Command3, PxRect(120, 3240, 1725, 495));
}

void BuildReadOuts(Form1Controls& c)
{
    const QFont label = LayoutFont(Bookman, 12, true);
    c.Frame2 = MakeFrame(c.Frame3, "Frame2", PxRect(90, 6120, 1965, 2295),
        QStringLiteral("Coordinates [m]"), LayoutFont(Bookman, 9.75, true));
    c.Label1 = MakeLabel(c.Frame2, "Label1", PxRect(120, 360, 1695, 255), "Arrow-Head", label);
    c.Label2 = MakeLabel(c.Frame2, "Label2", PxRect(120, 720, 1695, 255), "11.05   11.25", label);
    PaintRed(c.Label2);
    c.Label3 = MakeLabel(c.Frame2, "Label3", PxRect(120, 1200, 1575, 375), "Target", label);
    c.Label4 = MakeLabel(c.Frame2, "Label4", PxRect(120, 1680, 1695, 255), "", label);
    PaintRed(c.Label4);
}

void BuildPicture(Form1Controls& c)
{
    const QRect place = PxRect(2040, 240, 9615, 8175);
    c.Picture1 = new CanvasWidget(place.size(), c.Frame3);
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    c.Picture1->move(place.topLeft());
    c.Picture1->setFont(LayoutFont(SansSerif, 8.25, false));

    const QFont small = LayoutFont(Arial, 8.25, false);
    c.Label9 = MakeCanvasLabel(c.Picture1, QStringLiteral("Label9"), PxRect(120, 120, 9255, 615),
        LayoutFont(Arial, 9.75, true));
    for (int i = 0; i < 8; ++i) {
        const int width = i <= 2 ? 500 : i <= 4 ? 495 : 1095;
        c.Label7[i] = MakeCanvasLabel(
            c.Picture1, QStringLiteral("Label7(%1)").arg(i), PxRect(0, 0, width, 255), small);
        if (i >= 5)
            PaintRed(c.Label7[i]);
    }
    c.Label8
        = MakeCanvasLabel(c.Picture1, QStringLiteral("Label8"), PxRect(0, 0, 1335, 255), small);
    c.Label10
        = MakeCanvasLabel(c.Picture1, QStringLiteral("Label10"), PxRect(0, 0, 1215, 210), small);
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

void BuildMenus(QMainWindow& form, Form1Controls& c)
{
    QMenuBar* bar = form.menuBar();
    auto* style = new MenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    // Menus keep the system's font, not the window's, at the form's zoom (ZoomMenus).
    bar->setFont(SystemFontAt(bar, 1));
    c.Problem = NameAction(bar->addAction(CaptionOf(Control::Problem)), Control::Problem);
    QMenu* solution = bar->addMenu(CaptionOf(Control::Solution));
    c.Solution = NameAction(solution->menuAction(), Control::Solution);
    for (auto [control, item] :
        { std::pair { Control::Geometry, &c.Geometry }, std::pair { Control::Motion, &c.Motion },
            std::pair { Control::BestAngle, &c.BestAngle },
            std::pair { Control::Angle, &c.Angle } })
        *item = NameAction(solution->addAction(CaptionOf(control)), control);
    c.VelocityDiagram
        = NameAction(bar->addAction(CaptionOf(Control::VelocityDiagram)), Control::VelocityDiagram);
}

} // namespace

QPushButton* Form1Controls::Button(Control control) const
{
    switch (control) {
    case Control::Command1:
        return Command1;
    case Control::Command2:
        return Command2;
    case Control::Command3:
        return Command3;
    case Control::Command4:
        return Command4;
    default:
        return nullptr;
    }
}

QAction* Form1Controls::MenuItem(Control control) const
{
    switch (control) {
    case Control::Problem:
        return Problem;
    case Control::Solution:
        return Solution;
    case Control::Geometry:
        return Geometry;
    case Control::Motion:
        return Motion;
    case Control::BestAngle:
        return BestAngle;
    case Control::Angle:
        return Angle;
    case Control::VelocityDiagram:
        return VelocityDiagram;
    default:
        return nullptr;
    }
}

Form1Controls BuildForm1Controls(QMainWindow& form)
{
    Form1Controls c;
    form.setFont(LayoutFont(Bookman, 14.25, true));
    auto* client = new QWidget(&form);
    form.setCentralWidget(client);
    c.Frame3 = MakeFrame(
        client, "Frame3", PxRect(0, 0, 11775, 8535), QString(), LayoutFont(Bookman, 8.25, false));
    BuildCommands(c);
    BuildReadOuts(c);
    BuildPicture(c);
    BuildMenus(form, c);

    // Under the form, at its left edge and in its font; the window places it with the form.
    c.StatusLine = new QLabel(client);
    c.StatusLine->setObjectName(QStringLiteral("StatusLine"));
    c.StatusLine->setTextFormat(Qt::PlainText);
    c.StatusLine->setWordWrap(true);
    c.StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    c.Timer1 = new QTimer(&form);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setTimerType(Qt::PreciseTimer);
    c.Timer1->setInterval(0);
    return c;
}
