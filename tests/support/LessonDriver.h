// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "support/RecordingCanvas.h"
#include "support/RecordingDisplay.h"

#include "commands/ControlTable.h"
#include "commands/Lesson.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main window's canvas at its designed size, in scene units (one to a twip of the layout).
inline TwipRect DesignedCanvas()
{
    return SpecNamed("Picture1")->Place;
}

// The lesson started on the designed canvas, driven as a front end drives it: events in, and
// the front end's one timer run on a clock of the test's own. It draws on its own recording
// canvas unless the test gives another.
//
// With autoRun (the default) the long actions an event starts run to their ends before Send
// returns, each wait taking its time on that clock at once. Where a flight waits for its next
// step onFlightStep runs, where a timed wait begins onWait, and as long as a paused flight waits
// for a command onEvents: there a test sends what a pupil sends meanwhile, and it is taken
// between the steps of the action, never inside one. Without autoRun the test moves the clock
// itself with RunUntil and RunFor. With lateBy set the clock moves in jumps of that length, as
// on a slow device: each wake-up comes at the first jump at or after the moment it was armed
// for.
//
// Display is RecordingDisplay or a display derived from it.
template <typename Display> class BasicLessonDriver {
public:
    using TimePoint = ActionStack::TimePoint;

    explicit BasicLessonDriver(Canvas* picture = nullptr)
        : display(picture ? *picture : canvas)
    {
        lesson.Actions().SetClock([this] { return now; });
        const TwipRect place = DesignedCanvas();
        Send(LessonEvent::Start(static_cast<float>(place.Width), static_cast<float>(place.Height)));
    }
    BasicLessonDriver(const BasicLessonDriver&) = delete;
    BasicLessonDriver& operator=(const BasicLessonDriver&) = delete;

    RecordingCanvas canvas;
    Display display;
    Lesson lesson { display };
    TimePoint now {}; // the lesson's clock
    bool autoRun = true;
    ActionStack::Clock::duration lateBy {};
    int flightSteps = 0; // every wait of a flight for its next step so far
    std::vector<std::int16_t> waits; // every timed wait begun, in milliseconds
    std::function<void()> onFlightStep;
    std::function<void(std::int16_t ms)> onWait;
    std::function<void()> onEvents;

    SceneState& Scene() { return lesson.Scene(); }
    const RecordingDisplay::Shown& Label(LessonLabel label) { return display.Label(label); }

    // One event; false when the lesson did not take it.
    bool Send(const LessonEvent& event)
    {
        const bool taken = lesson.Handle(event);
        if (autoRun)
            Run();
        return taken;
    }
    bool Press(Control control) { return Send(LessonEvent::Pressed(control)); }
    void Type(int field, const std::string& text) { Send(LessonEvent::Edited(field, text)); }
    // The two fields typed, then ADJUST.
    void Aim(const std::string& angle, const std::string& speed)
    {
        Type(0, angle);
        Type(1, speed);
        Press(Control::Command4);
    }
    void Key(PaceKey key) { Send(LessonEvent::Paced(key)); }
    bool Cursor(CursorStep step) { return Send(LessonEvent::CursorKey(step)); }
    void Pointer(LessonEvent::Kind what, float x, float y, float reach = 0)
    {
        Send(LessonEvent::Reaching(what, x, y, reach));
    }
    void Down(float x, float y) { Pointer(LessonEvent::Kind::PointerDown, x, y); }
    void Move(float x, float y) { Pointer(LessonEvent::Kind::PointerMove, x, y); }
    void Up(float x, float y) { Pointer(LessonEvent::Kind::PointerUp, x, y); }
    // The target picked up where it stands and let go at (x, y).
    void Drop(float x, float y)
    {
        Down(Scene().TargetX, Scene().TargetY);
        Up(x, y);
    }
    void KeyMove(float dx, float dy) { Send(LessonEvent::At(LessonEvent::Kind::KeyMove, dx, dy)); }
    void Switch(LessonEvent::Kind what, bool on) { Send(LessonEvent::Switched(what, on)); }

    // The timer as a front end runs it, the clock moved on to each wake-up, until no action
    // runs, the one on top waits for a command that has not come, or the next wake-up lies
    // after until.
    void RunUntil(std::optional<TimePoint> until)
    {
        if (driving_)
            return;
        driving_ = true;
        ActionStack& actions = lesson.Actions();
        while (actions.Depth() > 0) {
            if (const std::uint64_t serial = actions.TopWaitSerial(); serial != seen_) {
                seen_ = serial;
                Began(actions.TopWaits(), actions.TopWaitMs());
                continue; // the test's events may have started an action on top
            }
            std::optional<TimePoint> wake = display.wake;
            if (!wake && !(wake = WhileHeld()))
                break;
            if (until && *wake > *until)
                break;
            WakeAt(*wake);
            lesson.Handle(LessonEvent::Of(LessonEvent::Kind::WakeUp));
        }
        if (until)
            now = std::max(now, *until);
        driving_ = false;
    }
    void Run() { RunUntil(std::nullopt); }
    template <typename Rep, typename Period> void RunFor(std::chrono::duration<Rep, Period> d)
    {
        RunUntil(now + std::chrono::duration_cast<ActionStack::Clock::duration>(d));
    }

private:
    void WakeAt(TimePoint wake)
    {
        if (wake <= now)
            return;
        if (lateBy <= ActionStack::Clock::duration::zero()) {
            now = wake;
            return;
        }
        const auto jumps = (wake - now + lateBy - ActionStack::Clock::duration(1)) / lateBy;
        now += jumps * lateBy;
    }
    void Began(ActionStack::Waiting what, std::int16_t ms)
    {
        if (what == ActionStack::Waiting::Ms) {
            waits.push_back(ms);
            if (onWait)
                onWait(ms);
        } else if (what == ActionStack::Waiting::Moment) {
            ++flightSteps;
            if (onFlightStep)
                onFlightStep();
        }
    }
    // A paused flight waits: the moment it may go on after what the test sends meanwhile.
    std::optional<TimePoint> WhileHeld()
    {
        if (!onEvents)
            return std::nullopt;
        onEvents();
        return now;
    }

    bool driving_ = false;
    std::uint64_t seen_ = 0;
};

using LessonDriver = BasicLessonDriver<RecordingDisplay>;
