// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "solutions/SolutionWindow.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A main window for the worked solutions that records what they do to it. events lists every
// call in order ("SetMessage", "ShowMessage 1", "SetLabel7 3", "ShowLabel7 3 1",
// "MoveLabel7 3", "ShowError", "Busy 1"), and "WaitMs 20" where a long action begins a timed
// wait; the fields hold the state that the calls leave. Interface is SolutionWindow or an
// interface derived from it, whose other functions a further fake adds.
//
// Its long actions run on a clock of the test's own, now. With autoRun (the default) they run
// to their ends as soon as one starts, each wait taking its time on that clock at once; onWait
// runs where a timed wait begins, as the real window handles other commands meanwhile, and a
// command given there runs between the steps of the action, never inside them. Without
// autoRun the test moves the clock itself with RunUntil.
template <typename Interface> class RecordingSolutionWindow : public Interface {
public:
    using TimePoint = ActionStack::TimePoint;

    RecordingSolutionWindow()
    {
        actions.SetClock([this] { return now; });
        actions.WakeChanged = [this] {
            if (autoRun)
                RunUntil(std::nullopt);
        };
    }
    RecordingSolutionWindow(const RecordingSolutionWindow&) = delete;
    RecordingSolutionWindow& operator=(const RecordingSolutionWindow&) = delete;

    ActionStack actions;
    TimePoint now {}; // the clock of the long actions
    bool autoRun = true;

    struct Place {
        float left = 0, top = 0;
    };

    std::vector<std::string> events;
    std::vector<std::string> messages; // every caption of the message line, in order
    std::string message;
    bool messageVisible = false;
    std::array<std::string, 9> label7;
    std::array<bool, 9> label7Visible {};
    std::array<Place, 9> label7Place {};
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    std::vector<std::int16_t> waits;
    bool busy = false;
    std::string angleText = "45", speedText = "20";
    float labelWidth = 1500, labelHeight = 285; // every Label7, scene units
    std::function<void(std::int16_t ms)> onWait;

    // Runs the long actions, moving the clock on to each wake-up, until none runs, the one on
    // top waits for a command that has not come, or the next wake-up lies after until.
    void RunUntil(std::optional<TimePoint> until)
    {
        if (driving_)
            return;
        driving_ = true;
        while (actions.Depth() > 0) {
            if (const std::uint64_t serial = actions.TopWaitSerial(); serial != seen_) {
                seen_ = serial;
                Began(actions.TopWaits());
                continue; // the test's commands may have started an action on top
            }
            std::optional<TimePoint> wake = actions.NextWake();
            if (!wake && !(wake = WhileHeld()))
                break;
            if (until && *wake > *until)
                break;
            now = std::max(now, *wake);
            actions.Resume();
        }
        if (until)
            now = std::max(now, *until);
        driving_ = false;
    }
    template <typename Rep, typename Period> void RunFor(std::chrono::duration<Rep, Period> d)
    {
        RunUntil(now + std::chrono::duration_cast<ActionStack::Clock::duration>(d));
    }
    // A long action that gives a result, run to its end on its own.
    template <typename T> std::optional<T> Finish(Task<T> action)
    {
        std::optional<T> result;
        actions.Start(Keep(std::move(action), result), -1);
        return result;
    }

protected:
    // Where the action on top begins a wait of this kind.
    virtual void Began(ActionStack::Waiting what)
    {
        if (what == ActionStack::Waiting::Ms) {
            const std::int16_t ms = actions.TopWaitMs();
            events.push_back("WaitMs " + std::to_string(ms));
            waits.push_back(ms);
            if (onWait)
                onWait(ms);
        }
    }
    // The action on top waits for a command: the moment when it may go on after what the test
    // does meanwhile, or nothing when it stays waiting.
    virtual std::optional<TimePoint> WhileHeld() { return std::nullopt; }

private:
    template <typename T> static Task<void> Keep(Task<T> action, std::optional<T>& result)
    {
        result = co_await std::move(action);
    }

    bool driving_ = false;
    std::uint64_t seen_ = 0;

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
    void ShowInformation(const std::string& text) override
    {
        events.push_back("ShowInformation");
        informations.push_back(text);
    }
    ActionStack& Actions() override { return actions; }
    void SetBusyPointer(bool on) override
    {
        events.push_back(on ? "Busy 1" : "Busy 0");
        busy = on;
    }
};

using FakeSolutionWindow = RecordingSolutionWindow<SolutionWindow>;
