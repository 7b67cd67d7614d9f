// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "actions/ActionStack.h"
#include "commands/EnabledStates.h"
#include "commands/InstrumentCommands.h"
#include "commands/LongActions.h"
#include "scene/SceneState.h"
#include "solutions/SolutionWindow.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Canvas;

// Every label the lesson writes, by its layout name: the read-outs, the message line and the
// nine labels of the worked solutions on the canvas (Label7(0) .. Label7(8)).
enum class LessonLabel : std::uint8_t {
    Label2, // the arrow head
    Label4, // the target
    Label8, // beside the dragged target, on the canvas
    Label10, // above the pointer, on the canvas
    DotReadout, // beside a dot of a trail, on the canvas
    Label9, // the message line of the worked solutions
    Label7First, // Label7(0); Label7(i) follows it at i
};
inline LessonLabel Label7At(int index)
{
    return static_cast<LessonLabel>(static_cast<int>(LessonLabel::Label7First) + index);
}

// What the lesson shows, and all it asks of a front end (a window, a page, a test): it keeps
// nothing of the lesson. Label places and sizes are scene units.
class LessonDisplay {
public:
    virtual ~LessonDisplay() = default;

    // The canvas Picture1.
    virtual Canvas& Picture() = 0;
    virtual void ShowEnabled(const EnabledStates& states) = 0;
    // Gives a button the input focus; which button has it, if one does.
    virtual void Focus(Control control) = 0;
    virtual std::optional<Control> FocusedControl() const = 0;
    virtual void ShowStatus(const std::string& sentence) = 0;

    virtual void SetLabel(LessonLabel label, const std::string& caption) = 0;
    virtual void ShowLabel(LessonLabel label, bool visible) = 0;
    // Only the labels on the canvas are ever moved.
    virtual void MoveLabel(LessonLabel label, float left, float top) = 0;
    // Measured in the label's font as it is shown now.
    virtual float LabelWidth(LessonLabel label) const = 0;
    virtual float LabelHeight(LessonLabel label) const = 0;

    // A flight has ended and added its row to the shot table: a table on show takes it in.
    virtual void ShotsChanged() { }
    // What the Graphs window shows has changed: the latest flight took a step, trails were kept,
    // set aside or cleared, or another dot of a trail is read out. A window on show draws again.
    virtual void GraphsChanged() { }
    // A window-modal message box with the error icon and an OK button; it returns at once.
    virtual void ShowError(const std::string& text) = 0;
    // The same with the information icon: a hint for the pupil, not a fault.
    virtual void ShowInformation(const std::string& text) = 0;
    // Hourglass pointer over the main window, or the default one.
    virtual void SetBusyPointer(bool busy) = 0;
    // The front end's one timer: armed to send WakeUp at this moment of the lesson's clock, or
    // stopped when nothing is due.
    virtual void WakeAt(std::optional<ActionStack::TimePoint> moment) = 0;
    // Ends the program through the event loop's own exit, whatever runs at the moment.
    virtual void EndProgram() = 0;
};

// The keys that pace a flight, pressed alone.
enum class PaceKey : std::uint8_t { Pause, Step, SlowMotion };

// One event of the lesson, as every front end fills it in from its own.
struct LessonEvent {
    // A pointer event's Reach (scene units) is how far from a trail's dot a press or a finger
    // still reads it; 0 reads none.
    enum class Kind : std::uint8_t {
        Start, // the scene begins on a canvas of X x Y scene units
        Press, // a button or menu item of the lesson: Which
        Edit, // an input field took a new Text: Field 0 (angle) or 1 (speed)
        Enter, // Enter in an input field
        Pace, // a key that paces a flight: Key
        PointerDown, // a button or a finger went down on the canvas at (X, Y)
        PointerMove, // ... moved to (X, Y) with it held
        PointerUp, // ... came up at (X, Y)
        PointerLost, // the press was taken away (the window lost the pointer)
        Hover, // the pointer rests at (X, Y), nothing held; a dot within Reach is read out
        HoverEnd, // the pointer left the canvas
        KeyMove, // an arrow key on the canvas moves the target by (X, Y)
        Cursor, // Home, End, comma, period on the canvas: Step
        KeepTrails, // the View menu's switches: On
        ClearTrails,
        Grid,
        Gravity, // the Lab menu's choice of gravity: Planet
        AirResistance, // the Lab menu's switch: On
        Vectors, // the Lab's switch: On
        WakeUp, // the front end's timer ran out
        PictureLost, // the canvas lost its picture (a new screen, a new size): drawn again
    };
    Kind What = Kind::WakeUp;
    Control Which = Control::Command1;
    int Field = 0;
    std::string Text;
    PaceKey Key = PaceKey::Pause;
    CursorStep Step = CursorStep::First;
    bool On = false;
    World Planet = World::Earth;
    float X = 0, Y = 0, Reach = 0;

    static LessonEvent Of(Kind what)
    {
        LessonEvent e;
        e.What = what;
        return e;
    }
    static LessonEvent Start(float width, float height) { return At(Kind::Start, width, height); }
    static LessonEvent Pressed(Control control)
    {
        LessonEvent e = Of(Kind::Press);
        e.Which = control;
        return e;
    }
    static LessonEvent Edited(int field, std::string text)
    {
        LessonEvent e = Of(Kind::Edit);
        e.Field = field;
        e.Text = std::move(text);
        return e;
    }
    static LessonEvent Paced(PaceKey key)
    {
        LessonEvent e = Of(Kind::Pace);
        e.Key = key;
        return e;
    }
    static LessonEvent At(Kind what, float x, float y)
    {
        LessonEvent e = Of(what);
        e.X = x;
        e.Y = y;
        return e;
    }
    static LessonEvent Hovering(float x, float y, float reach)
    {
        return Reaching(Kind::Hover, x, y, reach);
    }
    static LessonEvent Reaching(Kind what, float x, float y, float reach)
    {
        LessonEvent e = At(what, x, y);
        e.Reach = reach;
        return e;
    }
    static LessonEvent CursorKey(CursorStep step)
    {
        LessonEvent e = Of(Kind::Cursor);
        e.Step = step;
        return e;
    }
    static LessonEvent GravityOf(World world)
    {
        LessonEvent e = Of(Kind::Gravity);
        e.Planet = world;
        return e;
    }
    static LessonEvent Switched(Kind what, bool on)
    {
        LessonEvent e = Of(what);
        e.On = on;
        return e;
    }
};

// The lesson: the scene, the enabled states, the status line, the pace of flights, the long
// actions and what the input fields hold, for the whole run. It takes every event through
// Handle and tells the display what to show; a front end only translates its events and paints
// what it is told.
class Lesson {
public:
    explicit Lesson(LessonDisplay& display);
    ~Lesson();
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // Takes one event. False when the event was not the lesson's to take: a cursor key with
    // no flight to walk (a period is then a paused flight's step, as the front end decides).
    bool Handle(const LessonEvent& event);

    // What the lesson holds, as it stands now.
    SceneState& Scene() { return s_; }
    const SceneState& Scene() const { return s_; }
    const EnabledStates& Enabled() const { return enabled_; }
    const std::string& Status() const { return status_; }
    const FlightPace& Pace() const { return pace_; }
    bool MessageVisible() const { return messageVisible_; }
    const std::string& InputText(int field) const { return inputs_.at(field != 0); }

    // Flights at a quarter of real time from the start (a setting kept from an earlier run).
    void SetSlowMotion(bool slow) { pace_.Slow = slow; }
    // The Lab's settings kept from an earlier run (or the session, on the page): the flights
    // are under this world's gravity and with or without air from the start, nothing told.
    void SetLab(World world, bool airResistance);
    // The long actions and their clock: the front end's timer reads the clock, and a test or a
    // benchmark may replace it.
    ActionStack& Actions() { return actions_; }

private:
    class Window;

    LessonDisplay& display_;
    SceneState s_;
    EnabledStates enabled_;
    std::string status_;
    FlightPace pace_;
    ActionStack actions_;
    bool messageVisible_ = false;
    bool pressed_ = false; // a button or a finger is held on the canvas
    std::array<std::string, 2> inputs_;
    std::unique_ptr<Window> window_;
};
