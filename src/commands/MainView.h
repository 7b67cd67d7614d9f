// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/EnabledStates.h"
#include "commands/LongActions.h"
#include "solutions/SolutionWindow.h"

#include <cstdint>
#include <optional>
#include <string>

class Canvas;

// The read-outs of the main window, by their layout names.
enum class Readout : std::uint8_t {
    Label2, // the arrow head
    Label4, // the target
    Label8, // beside the dragged target, on the canvas
    Label10, // above the pointer, on the canvas
    DotReadout, // beside a dot of a trail, on the canvas: its time, place and velocity
};

// What the commands need of the main window, beyond what the worked solutions need of it. The
// window layer implements it; tests implement it with a recording fake. Label positions and
// sizes are scene units.
class MainView : public SolutionWindow {
public:
    // The canvas Picture1.
    virtual Canvas& Picture() = 0;

    // The enabled states of the buttons and menu items, as last applied.
    virtual EnabledStates Enabled() const = 0;
    virtual void Enable(const EnabledStates& states) = 0;
    // Gives a button the input focus; which button has it, if one does.
    virtual void Focus(Control control) = 0;
    virtual std::optional<Control> FocusedControl() const = 0;

    // The status line at the bottom of the window.
    virtual void SetStatus(const std::string& sentence) = 0;
    virtual std::string Status() const = 0;

    virtual void SetReadout(Readout label, const std::string& caption) = 0;
    // Only the labels on the canvas (Label8, Label10, DotReadout) are ever hidden or moved.
    virtual void ShowReadout(Readout label, bool visible) = 0;
    virtual void MoveReadout(Readout label, float left, float top) = 0;
    virtual float ReadoutWidth(Readout label) const = 0;
    virtual float ReadoutHeight(Readout label) const = 0;

    // A flight has ended and added its row to the shot table: a table on show takes it in.
    virtual void ShotsChanged() { }
    // What the graphs show has changed: the latest flight took a step, trails were kept, set
    // aside or cleared, or another dot is read out.
    virtual void GraphsChanged() { }

    // How flights are paced now; the window keeps it for the whole run.
    virtual FlightPace& Pace() = 0;

    // Ends the program through the event loop's own exit, whatever runs at the moment: the
    // handler returns, and no long action is resumed after it.
    virtual void EndProgram() = 0;
};
