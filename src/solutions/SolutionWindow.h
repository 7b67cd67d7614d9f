// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <cstdint>
#include <string>

// What the worked solutions need of the main window. The window layer implements it; tests
// implement it with a recording fake. Label positions and sizes are scene units.
class SolutionWindow {
public:
    virtual ~SolutionWindow() = default;

    // The message line Label9.
    virtual void SetMessage(const std::string& caption) = 0;
    virtual void ShowMessage(bool visible) = 0;
    virtual bool MessageVisible() const = 0;

    // Label7(0) .. Label7(7) on the canvas: lengths of the construction (0..4) and the
    // magnitudes of the velocity diagram (5..7).
    virtual void SetLabel7(int index, const std::string& caption) = 0;
    virtual void ShowLabel7(int index, bool visible) = 0;
    virtual void MoveLabel7(int index, float left, float top) = 0;
    virtual float Label7Width(int index) const = 0;
    virtual float Label7Height(int index) const = 0;

    // The two input fields Text1(0) (angle, degrees) and Text1(1) (speed, m/s).
    virtual std::string AngleText() const = 0;
    virtual std::string SpeedText() const = 0;

    // A modal message box with the error icon and an OK button; returns when dismissed.
    virtual void ShowError(const std::string& text) = 0;
    // A pause that keeps the window alive and counts 10 ms ticks. False when it was cut short:
    // the action that waits must end at once.
    virtual bool WaitMs(std::int16_t ms) = 0;
    // Hourglass pointer over the main window, or the default one.
    virtual void SetBusyPointer(bool busy) = 0;
};
