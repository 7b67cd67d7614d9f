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
#include "ui/CommandLine.h"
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
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// The designed form: 11880 x 8580 twips.
constexpr double DesignWidthPx = 11880.0 / TwipsPerPixel;
constexpr double DesignHeightPx = 8580.0 / TwipsPerPixel;
// The form fills the room but for a hundredth around it.
constexpr double Margin = 0.99;
// A window that has no size of its own yet takes this share of the screen.
constexpr double FirstWindowShare = 0.75;
// What a window manager's frame may take around a window, title bar included.
const QSize FrameAllowance(16, 48);
constexpr double Slack = 0.97;
// The status line stands this far under the form (twips at zoom 1) and has room for two lines.
constexpr int StatusGap = 60;
constexpr int StatusLines = 2;

// The status line's height at the font it has.
int StatusHeight(const QLabel& line)
{
    return StatusLines * QFontMetrics(line.font()).lineSpacing();
}

// A number as printf writes it, with the decimal sign of the language (whatever the C
// library's numeric locale says).
std::string Printed(const char* format, double value)
{
    std::array<char, 64> text {};
    std::snprintf(text.data(), text.size(), format, value);
    std::string printed(text.data());
    std::replace(printed.begin(), printed.end(), ',', '.');
    return Decimal(printed);
}

} // namespace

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

void Form1::FitToScreen()
{
    if (fitting_)
        return;
    // The layout changes the fonts and the menu bar, never the window's size; what resizes it
    // meanwhile (a minimum size) asks for another fit afterwards.
    fitting_ = true;
    if (!FindZoom()) {
        fitting_ = false;
        return;
    }
    // The form and the status line under it at the zoom found; the room below the menu bar:
    // the layouts that the new fonts asked for are done now, not when next shown.
    if (zoom_ != laidOutAt_ || !laidOut_) {
        laidOutAt_ = zoom_;
        laidOut_ = true;
        setFont(ZoomedFont(Form1DesignFont(), zoom_));
        ApplyZoom(Ui.Frame3, zoom_);
        ZoomMenus(zoom_);
        Ui.StatusLine->setFont(Ui.Frame3->font());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout()->activate();
    PlaceForm(centralWidget()->size());
    Ui.Picture1->MatchScreen();
    if (!fullScreen_) {
        // A window is never made too small for the form at the smallest zoom.
        const double statusPerZoom = (Px(StatusGap) * zoom_ + StatusHeight(*Ui.StatusLine)) / zoom_;
        setMinimumSize(qCeil(DesignWidthPx * CommandLine::MinZoom / Margin),
            qCeil((DesignHeightPx + statusPerZoom) * CommandLine::MinZoom / Margin)
                + menuBar()->height());
    }
    fitting_ = false;
}

bool Form1::FindZoom()
{
    QScreen* screen = this->screen();
    if (!screen)
        return false;
    const QRect area = screen->geometry();
    if (fullScreen_ && geometry() != area) {
        // Where no window manager sizes it; sized by hand, a window leaves the full-screen
        // state, which it asks for again.
        setGeometry(area);
        if (!windowState().testFlag(Qt::WindowFullScreen))
            setWindowState(windowState() | Qt::WindowFullScreen);
    }
    // Polished now rather than when shown, the menu bar has its height.
    ensurePolished();
    // The room below the menu bar with the menus at a zoom.
    auto roomAt = [this](double zoom) {
        zoom_ = zoom;
        // Only the bar's height counts here; its menus follow when the form is laid out.
        menuBar()->setFont(SystemFontAt(menuBar(), zoom));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        return centralWidget()->size();
    };
    // The largest zoom at which the form and the status line fit the room that the menu bar
    // leaves at the zoom tried now.
    auto fitted = [this](QSize room) {
        const double statusPerZoom = (Px(StatusGap) * zoom_ + StatusHeightAt(zoom_)) / zoom_;
        return FitZoom(room.width(), room.height(), DesignWidthPx, DesignHeightPx + statusPerZoom);
    };
    auto fitsWithMargin = [&fitted](double zoom, QSize room) {
        const double most = fitted(room);
        return zoom <= most && zoom >= Slack * most;
    };
    QSize room = roomAt(fixedZoom_ ? *fixedZoom_ : zoomFound_ ? zoom_ : 1.0);
    const bool fixedFits = fixedZoom_ && zoom_ <= fitted(room);
    if (!fixedFits && !fitsWithMargin(zoom_, room)) {
        // Until it holds, as the menu bar's and the status line's heights follow the zoom.
        for (int pass = 0; pass < 4; ++pass) {
            room = roomAt(Margin * fitted(room));
            if (fitsWithMargin(zoom_, room))
                break;
        }
        if (fixedZoom_ && fullScreen_ && zoom_ != loweredTo_) {
            // A fixed zoom never cuts the form: it is lowered to the fitted one, once said.
            loweredTo_ = zoom_;
            const std::string said = Say(Msg::ZoomLowered,
                { Printed("%g", *fixedZoom_), std::to_string(area.width()),
                    std::to_string(area.height()), Printed("%.2f", zoom_) });
            std::fprintf(stderr, "%s: %s\n", ApplicationName, said.c_str());
            std::fflush(stderr);
        }
    }
    zoomFound_ = true;
    return true;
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

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A window that the user sizes: the form follows once the resizing has come to rest.
    if (!fullScreen_ && laidOut_ && event->size() != event->oldSize())
        QTimer::singleShot(0, this, [this] { FitToScreen(); });
}

QRect Form1::FirstWindowGeometry() const
{
    const QScreen* shown = screen();
    const QRect room = shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    QSize size(qRound(room.width() * FirstWindowShare), qRound(room.height() * FirstWindowShare));
    if (fixedZoom_) {
        // The form at its zoom, with the menu bar and the status line.
        const double statusPerZoom = (Px(StatusGap) * zoom_ + StatusHeight(*Ui.StatusLine)) / zoom_;
        // Room is left for a window manager's frame, so that the title bar stays on the screen.
        size = QSize(qCeil(DesignWidthPx * *fixedZoom_ / Margin),
            qCeil((DesignHeightPx + statusPerZoom) * *fixedZoom_ / Margin) + menuBar()->height())
                   .boundedTo(room.size() - FrameAllowance);
    }
    QRect place(QPoint(0, 0), size);
    place.moveCenter(room.center());
    return place;
}

void Form1::SetFullScreen(bool fullScreen)
{
    Menus.FullScreen->setChecked(fullScreen);
    if (fullScreen == fullScreen_)
        return;
    if (fullScreen)
        KeepWindowGeometry();
    fullScreen_ = fullScreen;
    // The window manager takes the frame away on the whole screen and gives it back in a
    // window; the window stays mapped, so that it hears each change.
    if (fullScreen) {
        setMinimumSize(0, 0);
        if (isVisible())
            showFullScreen();
        else
            setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        if (isVisible())
            showNormal();
        else
            setWindowState(windowState() & ~Qt::WindowFullScreen);
        if (windowGeometry_.isEmpty() || !restoreGeometry(windowGeometry_))
            setGeometry(FirstWindowGeometry());
    }
    // A native window made before the widget is first shown keeps the state it had then.
    if (QWindow* window = windowHandle(); window && !isVisible())
        window->setWindowStates(windowState());
    FitToScreen();
    if (remember_)
        RememberFullScreen(fullScreen);
}

void Form1::KeepWindowGeometry()
{
    if (fullScreen_)
        return;
    windowGeometry_ = saveGeometry();
    if (remember_)
        RememberWindowGeometry(windowGeometry_);
}

void Form1::ApplyPreferences(const Preferences& preferences)
{
    windowGeometry_ = preferences.windowGeometry;
    pace_.Slow = preferences.slowMotion;
    SetFullScreen(preferences.fullScreen);
}

// The status line's height at a zoom, the form not zoomed (or not built yet): it has the form
// frame's font.
int Form1::StatusHeightAt(double zoom) const
{
    return StatusLines * QFontMetrics(ZoomedFont(DesignFontOf("Frame3"), zoom)).lineSpacing();
}

void Form1::PlaceForm(QSize room)
{
    // The form and the status line under it: centred across, one third of the spare height
    // down; the status line at the form's left edge and as wide as the form.
    const int gap = qRound(Px(StatusGap) * zoom_);
    const int status = StatusHeight(*Ui.StatusLine);
    const int height = Ui.Frame3->height() + gap + status;
    const int left = (room.width() - Ui.Frame3->width()) / 2;
    const int top = std::max(0, (room.height() - height) / 3);
    Ui.Frame3->move(left, top);
    Ui.StatusLine->setGeometry(left, top + Ui.Frame3->height() + gap, Ui.Frame3->width(), status);
}

void Form1::ZoomMenus(double zoom)
{
    QMenuBar* bar = menuBar();
    bar->setFont(SystemFontAt(bar, zoom));
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setFont(SystemFontAt(menu, zoom));
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle(); window && !followed_) {
        connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
            FollowScreen(screen);
            FitToScreen();
        });
        FollowScreen(window->screen());
        // Shown, the menu bar and the status line have their real heights.
        FitToScreen();
    }
}

void Form1::FollowScreen(QScreen* screen)
{
    if (followed_)
        disconnect(followed_, nullptr, this, nullptr);
    followed_ = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, [this] { FitToScreen(); });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { FitToScreen(); });
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, [this] { FitToScreen(); });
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
