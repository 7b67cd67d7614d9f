// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "support/FakeSolutionWindow.h"

#include "commands/ControlTable.h"
#include "commands/MainView.h"
#include "draw/Canvas.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A main window for the commands that draws on a canvas of the test's choosing and records
// the rest. Besides the events of the solutions' fake it lists "Enable", "Focus Command2",
// "Readout 4" (a caption of Label4), "EndProgram". onFlightStep runs where a flight waits for
// its next step, onWait where a timed wait begins, onEvents as long as a paused flight waits:
// there a test gives the commands that a pupil gives meanwhile.
class FakeView : public RecordingSolutionWindow<MainView> {
public:
    struct Label {
        std::string caption;
        bool visible = false;
        Place place;
    };

    explicit FakeView(Canvas& picture)
        : picture_(picture)
    { }

    EnabledStates enabled;
    std::vector<Control> focused; // every control the focus came to, in order
    std::optional<Control> focus; // where the focus is now
    std::string status; // the status line
    std::vector<std::string> statuses; // every sentence it showed, in order
    std::array<Label, 5> readouts; // Label2, Label4, Label8, Label10, DotReadout
    std::vector<std::string> readoutCaptions; // every caption of any read-out, in order
    float readoutWidth = 1335, readoutHeight = 210; // Label8 and Label10, scene units
    int flightSteps = 0;
    std::function<void()> onFlightStep;
    int eventWaits = 0;
    std::function<void()> onEvents; // runs where a paused flight waits for events
    bool ended = false;
    FlightPace pace;

    Label& Of(Readout label) { return readouts.at(static_cast<std::size_t>(label)); }

    Canvas& Picture() override { return picture_; }
    FlightPace& Pace() override { return pace; }

    EnabledStates Enabled() const override { return enabled; }
    void Enable(const EnabledStates& states) override
    {
        events.push_back("Enable");
        enabled = states;
        // As the toolkit does, a button that loses its focus by being disabled hands it on
        // to the next in the focus chain, which after SHOOT is QUIT.
        if (focus && !states.Of(*focus)) {
            focus = Control::Command3;
            focused.push_back(Control::Command3);
        }
    }
    void Focus(Control control) override
    {
        events.push_back("Focus " + Name(control));
        focused.push_back(control);
        focus = control;
    }
    std::optional<Control> FocusedControl() const override { return focus; }
    void SetStatus(const std::string& sentence) override
    {
        status = sentence;
        statuses.push_back(sentence);
    }
    std::string Status() const override { return status; }

    void SetReadout(Readout label, const std::string& caption) override
    {
        events.push_back("Readout " + std::string(ReadoutNumber(label)));
        Of(label).caption = caption;
        readoutCaptions.push_back(caption);
    }
    void ShowReadout(Readout label, bool visible) override { Of(label).visible = visible; }
    void MoveReadout(Readout label, float left, float top) override
    {
        Of(label).place = { left, top };
    }
    float ReadoutWidth(Readout) const override { return readoutWidth; }
    float ReadoutHeight(Readout) const override { return readoutHeight; }

    void EndProgram() override
    {
        events.push_back("EndProgram");
        ended = true;
    }

protected:
    void Began(ActionStack::Waiting what) override
    {
        RecordingSolutionWindow<MainView>::Began(what);
        if (what == ActionStack::Waiting::Moment) {
            ++flightSteps;
            if (onFlightStep)
                onFlightStep();
        }
    }
    std::optional<TimePoint> WhileHeld() override
    {
        ++eventWaits;
        if (!onEvents)
            return std::nullopt;
        onEvents();
        return now;
    }

private:
    // A button by its layout name; every menu item is "menu".
    static std::string Name(Control control)
    {
        const ControlSpec& row = SpecOf(control);
        return row.Kind == ControlKind::Button ? row.Name : "menu";
    }
    static const char* ReadoutNumber(Readout label)
    {
        switch (label) {
        case Readout::Label2:
            return "2";
        case Readout::Label4:
            return "4";
        case Readout::Label8:
            return "8";
        case Readout::Label10:
            return "10";
        case Readout::DotReadout:
            return "dot";
        }
        return "?";
    }

    Canvas& picture_;
};
