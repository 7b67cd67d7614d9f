// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/Form1.h"

#include "scene/Messages.h"
#include "ui/Accessibility.h"
#include "ui/AppIdentity.h"
#include "ui/CanvasWidget.h"
#include "ui/Form2.h"
#include "ui/GraphsWindow.h"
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
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

Form1::Form1(std::optional<double> zoom)
    : QMainWindow(nullptr)
    , lesson_(*this)
    , S(lesson_.Scene())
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
    lesson_.Handle(LessonEvent::Start(canvasWidth, canvasHeight));
    Ui.Picture1->PictureLost
        = [this] { lesson_.Handle(LessonEvent::Of(LessonEvent::Kind::PictureLost)); };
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
    using Kind = LessonEvent::Kind;
    for (const Control control :
        { Control::Command1, Control::Command4, Control::Command2, Control::Command3 }) {
        connect(Ui.Button(control), &QPushButton::clicked, this,
            [this, control] { lesson_.Handle(LessonEvent::Pressed(control)); });
    }
    for (int field = 0; field < 2; ++field) {
        connect(Ui.Text1[field], &QLineEdit::textChanged, this, [this, field](const QString& text) {
            lesson_.Handle(LessonEvent::Edited(field, text.toStdString()));
        });
        connect(Ui.Text1[field], &QLineEdit::returnPressed, this,
            [this] { lesson_.Handle(LessonEvent::Of(Kind::Enter)); });
    }
    connect(Ui.Timer1, &QTimer::timeout, this, [this] { WakeUp(); });
    // A press reads a dot of a trail within the same reach as the pointer at rest.
    auto reach
        = [this] { return static_cast<float>(Ui.Picture1->Scale().FromPixelsW(DotReachPx)); };
    Ui.Picture1->MouseDown = [this, reach](float x, float y) {
        lesson_.Handle(LessonEvent::Reaching(Kind::PointerDown, x, y, reach()));
    };
    Ui.Picture1->MouseMove = [this, reach](float x, float y) {
        lesson_.Handle(LessonEvent::Reaching(Kind::PointerMove, x, y, reach()));
    };
    Ui.Picture1->MouseUp
        = [this](float x, float y) { lesson_.Handle(LessonEvent::At(Kind::PointerUp, x, y)); };
    Ui.Picture1->ButtonLost = [this] { lesson_.Handle(LessonEvent::Of(Kind::PointerLost)); };
    Ui.Picture1->KeyMove
        = [this](float dx, float dy) { lesson_.Handle(LessonEvent::At(Kind::KeyMove, dx, dy)); };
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
    for (const Control control : { Control::Geometry, Control::Motion, Control::BestAngle,
             Control::Angle, Control::VelocityDiagram }) {
        connect(Ui.MenuItem(control), &QAction::triggered, this,
            [this, control] { lesson_.Handle(LessonEvent::Pressed(control)); });
    }
}

void Form1::WireDesktopMenus()
{
    connect(Menus.FullScreen, &QAction::triggered, this,
        [this](bool checked) { SetFullScreen(checked); });
    connect(Menus.Item(MenuItem::ZoomIn), &QAction::triggered, this, [this] { ZoomBy(1); });
    connect(Menus.Item(MenuItem::ZoomOut), &QAction::triggered, this, [this] { ZoomBy(-1); });
    connect(Menus.Item(MenuItem::FitToScreen), &QAction::triggered, this, [this] { ZoomToFit(); });
    // Ctrl with the key that has "+" on it, shifted or not.
    QAction* zoomIn = Menus.Item(MenuItem::ZoomIn);
    zoomIn->setShortcuts({ zoomIn->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    connect(Menus.Keys, &QAction::triggered, this, [this] { ShowKeys(this, zoom_); });
    connect(Menus.Guide, &QAction::triggered, this, [this] { ShowGuide(this, zoom_); });
    connect(Menus.About, &QAction::triggered, this, [this] { ShowAbout(this, zoom_); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    // A close request from the window system (the close box of a window) ends the program as
    // QUIT does, whatever runs at the moment.
    event->accept();
    lesson_.Handle(LessonEvent::Pressed(Control::Command3));
}

Canvas& Form1::Picture()
{
    return Ui.Picture1->Picture();
}

void Form1::ShowEnabled(const EnabledStates& states)
{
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

void Form1::ShowStatus(const std::string& sentence)
{
    SetCaption(Ui.StatusLine, sentence);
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
        lesson_.Handle(LessonEvent::Paced(PaceKey::Pause));
        return;
    case Qt::Key_Period:
        lesson_.Handle(LessonEvent::Paced(PaceKey::Step));
        return;
    case Qt::Key_S:
        // Fixed by the lab: flights keep their pace.
        if (slowMotionLocked_)
            return;
        lesson_.Handle(LessonEvent::Paced(PaceKey::SlowMotion));
        if (remember_)
            RememberSlowMotion(lesson_.Pace().Slow);
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

QLabel* Form1::LabelOf(LessonLabel label) const
{
    switch (label) {
    case LessonLabel::Label2:
        return Ui.Label2;
    case LessonLabel::Label4:
        return Ui.Label4;
    case LessonLabel::Label8:
        return Ui.Label8;
    case LessonLabel::Label10:
        return Ui.Label10;
    case LessonLabel::DotReadout:
        return Tools.DotReadout;
    case LessonLabel::Label9:
        return Ui.Label9;
    case LessonLabel::Label7First:
        break;
    }
    return Ui.Label7.at(
        static_cast<std::size_t>(label) - static_cast<std::size_t>(LessonLabel::Label7First));
}

void Form1::SetLabel(LessonLabel label, const std::string& caption)
{
    QLabel* shown = LabelOf(label);
    SetCaption(shown, caption);
    if (label < LessonLabel::Label9)
        NameEmptyReadout(shown);
}

void Form1::ShowLabel(LessonLabel label, bool visible)
{
    LabelOf(label)->setVisible(visible);
}

void Form1::MoveLabel(LessonLabel label, float left, float top)
{
    Ui.Picture1->PlaceLabel(LabelOf(label), left, top);
}

float Form1::LabelWidth(LessonLabel label) const
{
    return Ui.Picture1->LabelWidth(LabelOf(label));
}

float Form1::LabelHeight(LessonLabel label) const
{
    return Ui.Picture1->LabelHeight(LabelOf(label));
}

void Form1::GraphsChanged()
{
    if (Tools.GraphsView)
        Tools.GraphsView->Refresh();
}

void Form1::ShotsChanged()
{
    if (Tools.ShotsTable)
        Tools.ShotsTable->Refresh();
}

void Form1::Accelerate()
{
    ActionStack& actions = lesson_.Actions();
    accelerated_ = actions.Now();
    actions.SetClock([this] { return *accelerated_; });
    WakeAt(actions.NextWake());
}

void Form1::WakeAt(std::optional<ActionStack::TimePoint> moment)
{
    if (!moment) {
        Ui.Timer1->stop();
        return;
    }
    if (accelerated_) {
        Ui.Timer1->start(0);
        return;
    }
    Ui.Timer1->start(lesson_.Actions().Until(*moment));
}

void Form1::WakeUp()
{
    if (accelerated_) {
        if (const auto wake = lesson_.Actions().NextWake())
            accelerated_ = std::max(*accelerated_, *wake);
    }
    lesson_.Handle(LessonEvent::Of(LessonEvent::Kind::WakeUp));
}

void Form1::EndProgram()
{
    // The handler returns to the event loop, which ends; no long action is resumed, and the
    // window and its suspended actions are destroyed on the way out of main.
    Ui.Timer1->stop();
    KeepWindowGeometry();
    QCoreApplication::exit(0);
}

namespace {

// A window-modal box over the form with an OK button, its text and buttons at the form's zoom.
// The icon keeps the size that the icon theme draws it in: scaled up, it would only blur.
void ShowBox(QWidget* form, QMessageBox::Icon icon, const std::string& text, double zoom)
{
    auto* box = new QMessageBox(
        icon, QString::fromLatin1(ApplicationTitle), CaptionText(text), QMessageBox::Ok, form);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setFont(SystemFontAt(box, zoom));
    box->open();
}

} // namespace

void Form1::ShowError(const std::string& text)
{
    ShowBox(this, QMessageBox::Critical, text, zoom_);
}

void Form1::ShowInformation(const std::string& text)
{
    ShowBox(this, QMessageBox::Information, text, zoom_);
}

void Form1::SetBusyPointer(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}
