// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "actions/ActionStack.h"

#include <cstdint>
#include <string>

// What the worked solutions need of the main window. The window layer implements it; tests
// implement it with a recording fake. Label positions and sizes are scene units.
// The labels on the canvas that the worked solutions write: Label7(0) .. Label7(8).
inline constexpr int Label7Count = 9;

class SolutionWindow {
public:
    virtual ~SolutionWindow() = default;

    // The message line Label9.
    virtual void SetMessage(const std::string& caption) = 0;
    virtual void ShowMessage(bool visible) = 0;
    virtual bool MessageVisible() const = 0;

    // Label7(0) .. Label7(8) on the canvas: lengths of the construction (0..4) and the
    // magnitudes of the velocity diagram (5..8).
    virtual void SetLabel7(int index, const std::string& caption) = 0;
    virtual void ShowLabel7(int index, bool visible) = 0;
    virtual void MoveLabel7(int index, float left, float top) = 0;
    virtual float Label7Width(int index) const = 0;
    virtual float Label7Height(int index) const = 0;

    // The two input fields Text1(0) (angle, degrees) and Text1(1) (speed, m/s).
    virtual std::string AngleText() const = 0;
    virtual std::string SpeedText() const = 0;

    // A window-modal message box with the error icon and an OK button. It opens and returns at
    // once; nothing waits for it to be dismissed.
    virtual void ShowError(const std::string& text) = 0;
    // The same with the information icon: a hint for the pupil, not a fault.
    virtual void ShowInformation(const std::string& text) = 0;
    // The long actions running on the window, and the clock that resumes them at their waits.
    virtual ActionStack& Actions() = 0;
    // Hourglass pointer over the main window, or the default one.
    virtual void SetBusyPointer(bool busy) = 0;
};
