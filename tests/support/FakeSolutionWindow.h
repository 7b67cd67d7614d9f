// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "solutions/SolutionWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A main window for the worked solutions that records what they do to it. events lists every
// call in order ("SetMessage", "ShowMessage 1", "SetLabel7 3", "ShowLabel7 3 1",
// "MoveLabel7 3", "ShowError", "WaitMs 20", "Busy 1"); the fields hold the state that the
// calls leave. onWait runs inside each wait, where the real window would handle other
// commands. Interface is SolutionWindow or an interface derived from it, whose other functions
// a further fake adds.
template <typename Interface> class RecordingSolutionWindow : public Interface {
public:
    struct Place {
        float left = 0, top = 0;
    };

    std::vector<std::string> events;
    std::vector<std::string> messages; // every caption of the message line, in order
    std::string message;
    bool messageVisible = false;
    std::array<std::string, 8> label7;
    std::array<bool, 8> label7Visible {};
    std::array<Place, 8> label7Place {};
    std::vector<std::string> errors;
    std::vector<std::int16_t> waits;
    bool busy = false;
    std::string angleText = "45", speedText = "20";
    float labelWidth = 1500, labelHeight = 285; // every Label7, scene units
    std::function<void(std::int16_t ms)> onWait;

protected:
    // Whether a wait that has run ends as cut short; a further fake decides.
    virtual bool WaitCutShort() const { return false; }

public:
    void SetMessage(const std::string& caption) override
    {
        events.push_back("SetMessage");
        messages.push_back(caption);
        message = caption;
    }
    void ShowMessage(bool visible) override
    {
        events.push_back(visible ? "ShowMessage 1" : "ShowMessage 0");
        messageVisible = visible;
    }
    bool MessageVisible() const override { return messageVisible; }

    void SetLabel7(int index, const std::string& caption) override
    {
        events.push_back("SetLabel7 " + std::to_string(index));
        label7.at(index) = caption;
    }
    void ShowLabel7(int index, bool visible) override
    {
        events.push_back("ShowLabel7 " + std::to_string(index) + (visible ? " 1" : " 0"));
        label7Visible.at(index) = visible;
    }
    void MoveLabel7(int index, float left, float top) override
    {
        events.push_back("MoveLabel7 " + std::to_string(index));
        label7Place.at(index) = { left, top };
    }
    float Label7Width(int) const override { return labelWidth; }
    float Label7Height(int) const override { return labelHeight; }

    std::string AngleText() const override { return angleText; }
    std::string SpeedText() const override { return speedText; }

    void ShowError(const std::string& text) override
    {
        events.push_back("ShowError");
        errors.push_back(text);
    }
    bool WaitMs(std::int16_t ms) override
    {
        events.push_back("WaitMs " + std::to_string(ms));
        waits.push_back(ms);
        if (onWait)
            onWait(ms);
        return !WaitCutShort();
    }
    void SetBusyPointer(bool on) override
    {
        events.push_back(on ? "Busy 1" : "Busy 0");
        busy = on;
    }
};

using FakeSolutionWindow = RecordingSolutionWindow<SolutionWindow>;
