// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"
#include "ui/DesktopMenus.h"
#include "ui/Form1Controls.h"
#include "ui/InstrumentUi.h"

#include <QMainWindow>

#include <optional>

class Canvas;
struct Preferences;

// The main window: owns the one scene state for the whole run, the controls and the long
// actions with the one timer that resumes them, runs the start-up and wires each event to its
// command. It is the view that the
// commands and the worked solutions talk to; it holds no rules of its own.
class Form1 : public QMainWindow, public MainView {
    Q_OBJECT
public:
    // zoom fixes the factor between the designed form and the screen; without it the form is
    // fitted to the screen it is on, and fitted again when the screen changes.
    explicit Form1(std::optional<double> zoom = std::nullopt);
    ~Form1() override;

    // The factor at which the form is laid out now (1: the designed size, 15 twips to a
    // logical pixel).
    double Zoom() const { return zoom_; }
    // Lays the form out again for the screen it is on, or in a window for the window's size:
    // zoom, canvas picture, controls centred; the scene is drawn again from the state.
    void FitToScreen();

    // The whole screen without a frame (the start-up of the layout), or a window with a title
    // and a frame that the user moves and sizes; F11 and View > Full Screen switch.
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen);

    // Before the window is first shown: the window mode, the window's place and size and the
    // pace of flights that earlier runs left (the zoom is the constructor's).
    void ApplyPreferences(const Preferences& preferences);
    // From now on, what the user changes (window mode, slow motion, the window's place and
    // size) is written to the user's settings.
    void RememberChanges() { remember_ = true; }

    SceneState S;
    Form1Controls Ui;
    InstrumentControls Tools; // the View menu's instrument and what it opens
    DesktopMenus Menus;

    // Runs the long actions on an accelerated clock (tests, benchmarks): each wait ends at the
    // next turn of the event loop, as though its time had passed; the clock jumps to it.
    void Accelerate();

    // The view of the commands.
    Canvas& Picture() override;
    EnabledStates Enabled() const override;
    void Enable(const EnabledStates& states) override;
    void Focus(Control control) override;
    std::optional<Control> FocusedControl() const override;
    void SetStatus(const std::string& sentence) override;
    std::string Status() const override;
    void SetReadout(Readout label, const std::string& caption) override;
    void ShowReadout(Readout label, bool visible) override;
    void MoveReadout(Readout label, float left, float top) override;
    float ReadoutWidth(Readout label) const override;
    float ReadoutHeight(Readout label) const override;
    FlightPace& Pace() override;
    void ShotsChanged() override;
    void EndProgram() override;

    // The view of the worked solutions.
    void SetMessage(const std::string& caption) override;
    void ShowMessage(bool visible) override;
    bool MessageVisible() const override;
    void SetLabel7(int index, const std::string& caption) override;
    void ShowLabel7(int index, bool visible) override;
    void MoveLabel7(int index, float left, float top) override;
    float Label7Width(int index) const override;
    float Label7Height(int index) const override;
    std::string AngleText() const override;
    std::string SpeedText() const override;
    void ShowError(const std::string& text) override;
    ActionStack& Actions() override;
    void SetBusyPointer(bool busy) override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormLoad();
    void WireCommands();
    void WireMenus();
    void WireDesktopMenus();
    // The size and place of a window that has none remembered: the form at its zoom, or at
    // most three quarters of the screen when it fits the window, centred.
    QRect FirstWindowGeometry() const;
    void KeepWindowGeometry();
    QLabel* LabelOf(Readout label) const;
    void ArmTimer();
    void WakeUp();

    // The zoom at which the form fits the screen (or the window), found with the menu bar alone;
    // the window is first given the whole screen where it should have it. False without a
    // screen, the zoom unchanged.
    bool FindZoom();
    void FollowScreen(QScreen* screen);
    // A window that no longer fits its changed screen, or stands off it, is made to fit again.
    void KeepOnScreen();
    void PlaceForm(QSize room);
    int StatusHeightAt(double zoom) const;
    void ZoomMenus(double zoom);

    std::optional<double> fixedZoom_;
    double zoom_ = 1;
    double laidOutAt_ = 1; // the zoom the form was last laid out at
    // The zoom that a fixed zoom too large for the screen was last lowered to.
    double loweredTo_ = 0;
    bool laidOut_ = false;
    bool zoomFound_ = false;
    bool fitting_ = false;
    bool fullScreen_ = true;
    bool remember_ = false;
    bool iconAsked_ = false;
    // The window's place and size for the next switch from the whole screen to a window.
    QByteArray windowGeometry_;
    QScreen* followed_ = nullptr;
    EnabledStates enabled_;
    ActionStack actions_;
    FlightPace pace_;
    // The accelerated clock, when it replaces the real one.
    std::optional<ActionStack::TimePoint> accelerated_;
};
