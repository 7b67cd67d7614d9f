// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The main window on its screen: the zoom at which the form fits the screen or the window, the
// form and the status line placed in the room, the whole screen or a window, and the screen
// followed when it changes.
#include "ui/Form1.h"

#include "commands/FormRules.h"
#include "scene/Lab.h"

#include "scene/Messages.h"
#include "ui/CanvasWidget.h"
#include "ui/CommandLine.h"
#include "ui/GraphsWindow.h"
#include "ui/Settings.h"
#include "ui/ShotsWindow.h"
#include "ui/Toolkit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The designed form: 11880 x 8580 twips.
constexpr double DesignWidthPx = double(FormWidthTwips) / TwipsPerPixel;
constexpr double DesignHeightPx = double(FormHeightTwips) / TwipsPerPixel;
// The form fills the room but for a hundredth around it.
constexpr double Margin = FormFitMargin;
// A window that has no size of its own yet takes this share of the screen.
constexpr double FirstWindowShare = 0.75;
// What a window manager's frame may take around a window, title bar included.
const QSize FrameAllowance(16, 48);
constexpr double Slack = 0.97;
// The status line stands this far under the form (twips at zoom 1) and has room for two lines.
constexpr int StatusGap = StatusGapTwips;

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
        if (Tools.ShotsTable)
            Tools.ShotsTable->SetZoom(zoom_);
        if (Tools.GraphsView)
            Tools.GraphsView->SetZoom(zoom_);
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
    lesson_.SetSlowMotion(preferences.slowMotion);
    Tools.KeepTrails->setChecked(preferences.keepTrails);
    Tools.Grid->setChecked(preferences.grid);
    // The Lab as the last run left it, told nowhere: the start-up sentence stays.
    lesson_.SetLab(preferences.gravity, preferences.airResistance);
    Menus.Item(ItemOf(preferences.gravity))->setChecked(true);
    Menus.Item(MenuItem::AirResistance)->setChecked(preferences.airResistance);
    Tools.Vectors->setChecked(preferences.vectors);
    SetFullScreen(preferences.fullScreen);
    LockSettings(preferences.locked);
}

void Form1::LockSettings(const std::set<Lockable>& locked)
{
    std::vector<MenuItem> items;
    for (const Lockable setting : locked) {
        switch (setting) {
        case Lockable::FullScreen:
            items.push_back(MenuItem::FullScreen);
            break;
        case Lockable::Zoom:
            items.insert(
                items.end(), { MenuItem::ZoomIn, MenuItem::ZoomOut, MenuItem::FitToScreen });
            break;
        case Lockable::SlowMotion:
            slowMotionLocked_ = true;
            break;
        case Lockable::KeepTrails:
            items.push_back(MenuItem::KeepTrails);
            break;
        case Lockable::Grid:
            items.push_back(MenuItem::Grid);
            break;
        case Lockable::Gravity:
            for (const World world : Worlds)
                items.push_back(ItemOf(world));
            break;
        case Lockable::AirResistance:
            items.push_back(MenuItem::AirResistance);
            break;
        case Lockable::Vectors:
            items.push_back(MenuItem::Vectors);
            break;
        }
    }
    const QString tip = Said(Msg::SettingLocked);
    for (const MenuItem item : items) {
        QAction* action = Menus.Item(item);
        // Its key goes with it: a greyed item's shortcut does nothing.
        action->setEnabled(false);
        action->setToolTip(tip);
        action->setStatusTip(tip);
        if (QMenu* menu = qobject_cast<QMenu*>(action->parent()))
            menu->setToolTipsVisible(true);
    }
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
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        menu->setFont(SystemFontAt(menu, zoom));
        // As wide as its longest item with its shortcut, the check mark's room and the margins
        // beside: the toolkit's own measure falls short at large zooms and cuts the text.
        const QFontMetrics metrics(menu->font());
        int widest = 0;
        for (const QAction* item : menu->actions()) {
            const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
            const int shortcutWidth
                = shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut) + metrics.height();
            widest = std::max(widest,
                metrics.horizontalAdvance(QString(item->text()).remove(QLatin1Char('&')))
                    + shortcutWidth);
        }
        menu->setMinimumWidth(widest + 3 * metrics.height());
    }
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
    connect(screen, &QScreen::geometryChanged, this, [this] {
        KeepOnScreen();
        FitToScreen();
    });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] {
        KeepOnScreen();
        FitToScreen();
    });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { FitToScreen(); });
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, [this] { FitToScreen(); });
}

void Form1::KeepOnScreen()
{
    const QScreen* shown = screen();
    if (fullScreen_ || !shown || !isVisible())
        return;
    const QRect room = shown->availableGeometry();
    const QRect frame = frameGeometry();
    if (room.contains(frame))
        return;
    // The frame that the window manager adds stays as it is; the window inside it shrinks to
    // the room, never below the form's smallest size.
    const QSize border = frame.size() - size();
    const QSize inside = size().boundedTo(room.size() - border).expandedTo(minimumSize());
    const QSize outside = inside + border;
    const int left = std::clamp(
        frame.left(), room.left(), std::max(room.left(), room.right() + 1 - outside.width()));
    const int top = std::clamp(
        frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outside.height()));
    resize(inside);
    move(left, top);
}

void Form1::ZoomBy(int steps)
{
    fixedZoom_ = SteppedZoom(zoom_, steps);
    FitToScreen();
    // Held at what the room takes: a zoom in at the fitted zoom stays there.
    fixedZoom_ = zoom_;
    if (remember_)
        RememberZoom(zoom_);
}

void Form1::ZoomToFit()
{
    fixedZoom_.reset();
    FitToScreen();
    if (remember_)
        ForgetZoom();
}
