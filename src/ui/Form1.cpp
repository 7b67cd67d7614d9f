// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Form1.h"

#include "commands/Commands.h"
#include "commands/FlightLoop.h"
#include "commands/Redraw.h"
#include "commands/TargetDrag.h"
#include "scene/Messages.h"
#include "ui/Accessibility.h"
#include "ui/AppIdentity.h"
#include "ui/CanvasWidget.h"
#include "ui/Form2.h"
#include "ui/HelpWindows.h"
#include "ui/InputField.h"
#include "ui/KeyGuard.h"
#include "ui/Settings.h"
#include "ui/ShotsWindow.h"
#include "ui/Toolkit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <chrono>

Form1::Form1(std::optional<double> zoom)
    : QMainWindow(nullptr)
    , fixedZoom_(zoom)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(ApplicationTitle));
    setWindowState(Qt::WindowFullScreen);
    Ui = BuildForm1MenuBar(*this);
    Menus = BuildDesktopMenus(*this);
    Menus.FullScreen->setChecked(true);
    // The zoom is found with the menu bar alone, and the form built at it: its fonts are loaded
    // at the sizes they are shown in, not first at their designed sizes.
    fitting_ = true;
    FindZoom();
    fitting_ = false;
    BuildForm1Controls(*this, Ui, zoom_);
    // The one timer of the long actions: armed for the next wake-up, stopped while nothing
    // runs or a paused flight waits.
    Ui.Timer1->setSingleShot(true);
    actions_.WakeChanged = [this] { ArmTimer(); };
    WireCommands();
    WireMenus();
    WireDesktopMenus();
    Tools = AddInstrumentItems(*this);
    FormLoad();
    MakeAccessible(*this);
    GuardKeys(*this);
}

Form1::~Form1() = default;

void Form1::FormLoad()
{
    // The scene's size is the designed canvas's, whatever the zoom.
    const auto canvasWidth = static_cast<std::int16_t>(Ui.Picture1->width() * TwipsPerPixel);
    const auto canvasHeight = static_cast<std::int16_t>(Ui.Picture1->height() * TwipsPerPixel);
    FitToScreen();
    StartScene(S, *this, canvasWidth, canvasHeight);
    Ui.Picture1->PictureLost = [this] { RedrawScene(S, *this); };
}

bool Form1::event(QEvent* event)
{
    // The icon's pictures are read once the first frame is painted: the window shows sooner.
    if (event->type() == QEvent::Paint && !iconAsked_) {
        iconAsked_ = true;
        QTimer::singleShot(0, this, [] { QGuiApplication::setWindowIcon(ProgramIcon()); });
    }
    return QMainWindow::event(event);
}

void Form1::WireCommands()
{
    connect(Ui.Command1, &QPushButton::clicked, this, [this] { Command1Click(S, *this); });
    connect(Ui.Command4, &QPushButton::clicked, this, [this] { Command4Click(S, *this); });
    connect(Ui.Command2, &QPushButton::clicked, this, [this] { Command2Click(S, *this); });
    connect(Ui.Command3, &QPushButton::clicked, this, [this] { Command3Click(*this); });
    for (InputField* field : Ui.Text1) {
        connect(field, &QLineEdit::textChanged, this, [this] { Text1Change(*this); });
        connect(field, &QLineEdit::returnPressed, this, [this] { Text1Enter(S, *this); });
    }
    connect(Ui.Timer1, &QTimer::timeout, this, [this] { WakeUp(); });
    Ui.Picture1->MouseDown = [this](float x, float y) { Picture1MouseDown(S, *this, x, y); };
    Ui.Picture1->MouseMove = [this](float x, float y) { Picture1MouseMove(S, *this, x, y); };
    Ui.Picture1->MouseUp = [this](float x, float y) { Picture1MouseUp(S, *this, x, y); };
    Ui.Picture1->ButtonLost = [this] { Picture1ButtonLost(S, *this); };
    Ui.Picture1->KeyMove = [this](float dx, float dy) { Picture1KeyMove(S, *this, dx, dy); };
}

void Form1::WireMenus()
{
    // F10 reaches the menu bar as Alt does: the bar then walks with the arrow keys.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    });
    connect(Ui.Problem, &QAction::triggered, this, [this] {
        // Clear of the target, with room to pick it up.
        const UserScale& scale = Ui.Picture1->Scale();
        const QPointF target = Ui.Picture1->mapToGlobal(
            QPointF(scale.ToPixelX(S.TargetX), scale.ToPixelY(S.TargetY)));
        const double reach = scale.ToPixelX(PickRadius) - scale.ToPixelX(0);
        const QRectF pickUp(target - QPointF(reach, reach), target + QPointF(reach, reach));
        ShowProblems({ Ui.Picture1, pickUp.toAlignedRect(), zoom_ });
    });
    connect(Ui.Geometry, &QAction::triggered, this, [this] { GeometryClick(S, *this); });
    connect(Ui.Motion, &QAction::triggered, this, [this] { MotionClick(S, *this); });
    connect(Ui.BestAngle, &QAction::triggered, this, [this] { BestAngleClick(S, *this); });
    connect(Ui.Angle, &QAction::triggered, this, [this] { AngleClick(S, *this); });
    connect(
        Ui.VelocityDiagram, &QAction::triggered, this, [this] { VelocityDiagramClick(S, *this); });
}

void Form1::WireDesktopMenus()
{
    connect(Menus.FullScreen, &QAction::triggered, this,
        [this](bool checked) { SetFullScreen(checked); });
    connect(Menus.Keys, &QAction::triggered, this, [this] { ShowKeys(this, zoom_); });
    connect(Menus.Guide, &QAction::triggered, this, [this] { ShowGuide(this, zoom_); });
    connect(Menus.About, &QAction::triggered, this, [this] { ShowAbout(this, zoom_); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    // A close request from the window system (the close box of a window) ends the program as
    // QUIT does, whatever runs at the moment.
    event->accept();
    Command3Click(*this);
}

Canvas& Form1::Picture()
{
    return Ui.Picture1->Picture();
}

EnabledStates Form1::Enabled() const
{
    return enabled_;
}

void Form1::Enable(const EnabledStates& states)
{
    enabled_ = states;
    for (Control control : AllControls) {
        if (QPushButton* button = Ui.Button(control))
            button->setEnabled(states.Of(control));
        else if (QAction* item = Ui.MenuItem(control))
            item->setEnabled(states.Of(control));
    }
}

void Form1::Focus(Control control)
{
    if (QPushButton* button = Ui.Button(control))
        button->setFocus();
}

std::optional<Control> Form1::FocusedControl() const
{
    for (Control control : AllControls) {
        if (const QPushButton* button = Ui.Button(control); button && button->hasFocus())
            return control;
    }
    return std::nullopt;
}

void Form1::SetStatus(const std::string& sentence)
{
    SetCaption(Ui.StatusLine, sentence);
}

std::string Form1::Status() const
{
    return Ui.StatusLine->text().toStdString();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control took: those that pace a flight, pressed alone (Ctrl+S saves the
    // picture, it does not slow the flight).
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_P:
        PauseKey(*this);
        return;
    case Qt::Key_Period:
        StepKey(*this);
        return;
    case Qt::Key_S:
        SlowMotionKey(*this);
        if (remember_)
            RememberSlowMotion(pace_.Slow);
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

QLabel* Form1::LabelOf(Readout label) const
{
    switch (label) {
    case Readout::Label2:
        return Ui.Label2;
    case Readout::Label4:
        return Ui.Label4;
    case Readout::Label8:
        return Ui.Label8;
    case Readout::Label10:
        return Ui.Label10;
    case Readout::DotReadout:
        return Tools.DotReadout;
    }
    return Ui.Label2;
}

void Form1::SetReadout(Readout label, const std::string& caption)
{
    QLabel* shown = LabelOf(label);
    SetCaption(shown, caption);
    NameEmptyReadout(shown);
}

void Form1::ShowReadout(Readout label, bool visible)
{
    LabelOf(label)->setVisible(visible);
}

void Form1::MoveReadout(Readout label, float left, float top)
{
    Ui.Picture1->PlaceLabel(LabelOf(label), left, top);
}

float Form1::ReadoutWidth(Readout label) const
{
    return Ui.Picture1->LabelWidth(LabelOf(label));
}

float Form1::ReadoutHeight(Readout label) const
{
    return Ui.Picture1->LabelHeight(LabelOf(label));
}

FlightPace& Form1::Pace()
{
    return pace_;
}

void Form1::ShotsChanged()
{
    if (Tools.ShotsTable)
        Tools.ShotsTable->Refresh();
}

ActionStack& Form1::Actions()
{
    return actions_;
}

void Form1::Accelerate()
{
    accelerated_ = actions_.Now();
    actions_.SetClock([this] { return *accelerated_; });
    ArmTimer();
}

void Form1::ArmTimer()
{
    const std::optional<ActionStack::TimePoint> wake = actions_.NextWake();
    if (!wake) {
        Ui.Timer1->stop();
        return;
    }
    if (accelerated_) {
        Ui.Timer1->start(0);
        return;
    }
    // Rounded up, so the wake-up never comes before its moment.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - actions_.Now());
    Ui.Timer1->start(std::max(left, std::chrono::milliseconds(0)));
}

void Form1::WakeUp()
{
    if (accelerated_) {
        if (const auto wake = actions_.NextWake())
            accelerated_ = std::max(*accelerated_, *wake);
    }
    actions_.Resume();
}

void Form1::EndProgram()
{
    // The handler returns to the event loop, which ends; no long action is resumed, and the
    // window and its suspended actions are destroyed on the way out of main.
    Ui.Timer1->stop();
    actions_.WakeChanged = nullptr;
    KeepWindowGeometry();
    QCoreApplication::exit(0);
}

void Form1::SetMessage(const std::string& caption)
{
    SetCaption(Ui.Label9, caption);
}

void Form1::ShowMessage(bool visible)
{
    Ui.Label9->setVisible(visible);
}

bool Form1::MessageVisible() const
{
    return !Ui.Label9->isHidden();
}

void Form1::SetLabel7(int index, const std::string& caption)
{
    SetCaption(Ui.Label7.at(index), caption);
}

void Form1::ShowLabel7(int index, bool visible)
{
    Ui.Label7.at(index)->setVisible(visible);
}

void Form1::MoveLabel7(int index, float left, float top)
{
    Ui.Picture1->PlaceLabel(Ui.Label7.at(index), left, top);
}

float Form1::Label7Width(int index) const
{
    return Ui.Picture1->LabelWidth(Ui.Label7.at(index));
}

float Form1::Label7Height(int index) const
{
    return Ui.Picture1->LabelHeight(Ui.Label7.at(index));
}

std::string Form1::AngleText() const
{
    return Ui.Text1[0]->NumberText();
}

std::string Form1::SpeedText() const
{
    return Ui.Text1[1]->NumberText();
}

void Form1::ShowError(const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromLatin1(ApplicationTitle),
        CaptionText(text), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Its text and buttons at the form's zoom. The icon keeps the size that the icon theme
    // draws it in: scaled up, it would only blur.
    box->setFont(SystemFontAt(box, zoom_));
    box->open();
}

void Form1::SetBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}
