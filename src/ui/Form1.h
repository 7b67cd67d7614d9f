// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/Lesson.h"
#include "scene/SceneState.h"
#include "ui/DesktopMenus.h"
#include "ui/Form1Controls.h"
#include "ui/InstrumentUi.h"

#include <QMainWindow>

#include <cstdint>
#include <optional>
#include <set>

class Canvas;
struct Preferences;
enum class Lockable : std::uint8_t;

// The main window: the controls, the one timer that resumes the lesson's long actions, the
// start-up, and the display of the lesson, to which it hands every event of its own. It holds
// nothing of the lesson and no rules of its own.
class Form1 : public QMainWindow, public LessonDisplay {
    Q_OBJECT
    // First of all, as the scene below refers to it.
    Lesson lesson_;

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
    bool RemembersChanges() const { return remember_; }

    // View > Zoom In and Zoom Out: the form at a fixed zoom steps larger or smaller (never
    // larger than the screen or the window holds it); Fit to Screen: the form fitted again.
    void ZoomBy(int steps);
    void ZoomToFit();

    // The lesson's scene, as it stands now.
    SceneState& S;
    Form1Controls Ui;
    InstrumentControls Tools; // the View menu's instrument and what it opens
    DesktopMenus Menus;

    // Hands an event to the lesson; false when it was not the lesson's to take.
    bool Handle(const LessonEvent& event) { return lesson_.Handle(event); }
    const std::string& Status() const { return lesson_.Status(); }
    const FlightPace& Pace() const { return lesson_.Pace(); }
    ActionStack& Actions() { return lesson_.Actions(); }

    // Runs the long actions on an accelerated clock (tests, benchmarks): each wait ends at the
    // next turn of the event loop, as though its time had passed; the clock jumps to it.
    void Accelerate();

    // The display of the lesson.
    Canvas& Picture() override;
    void ShowEnabled(const EnabledStates& states) override;
    void Focus(Control control) override;
    std::optional<Control> FocusedControl() const override;
    void ShowStatus(const std::string& sentence) override;
    void SetLabel(LessonLabel label, const std::string& caption) override;
    void ShowLabel(LessonLabel label, bool visible) override;
    void MoveLabel(LessonLabel label, float left, float top) override;
    float LabelWidth(LessonLabel label) const override;
    float LabelHeight(LessonLabel label) const override;
    void ShotsChanged() override;
    void GraphsChanged() override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void SetBusyPointer(bool busy) override;
    void WakeAt(std::optional<ActionStack::TimePoint> moment) override;
    void EndProgram() override;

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
    QLabel* LabelOf(LessonLabel label) const;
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
    // Greys the items of the settings the lab fixes, with a tip that says so.
    void LockSettings(const std::set<Lockable>& locked);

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
    // Slow motion as the lab fixes it: S leaves it.
    bool slowMotionLocked_ = false;
    bool iconAsked_ = false;
    // The window's place and size for the next switch from the whole screen to a window.
    QByteArray windowGeometry_;
    QScreen* followed_ = nullptr;
    // The accelerated clock, when it replaces the real one.
    std::optional<ActionStack::TimePoint> accelerated_;
};
