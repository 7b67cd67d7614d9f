// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "CommandModel.h"
#include "RandomInput.h"
#include "support/Form1Driver.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class InputField;
class QLabel;
class QPushButton;
class QWidget;

// True when the text holds the word "nan", "inf" or "infinity" in any case: how a number that
// is none would be written.
bool ShowsNoNumber(const QString& text);
// "(x, y)" for the log of a session.
std::string ScenePoint(float x, float y);

// What sessions did, summed for the report of a run.
struct SessionFigures {
    long long Events = 0, Turns = 0;
    // Turns at which the arrow was checked; at which the state's arrow had moved since the
    // last redraw; at which its head had left the range of floats.
    long long ArrowsChecked = 0, ArrowsUnchecked = 0, HeadsOffRange = 0;
    // Events given at the top level, inside a flight, inside a timed wait of the demonstration
    // and inside the celebration of a hit; message boxes open meanwhile, answered.
    long long AtTop = 0, InFlight = 0, InWait = 0, InCelebration = 0, Boxes = 0;
    long long Shots = 0, Hits = 0, Demonstrations = 0, Drops = 0;
    long long DeepestNesting = 0;

    void Add(const SessionFigures& other);
};

// A seeded random user of the main window. Each turn of the event loop (a posted event that
// posts the next one) checks the window and, when its time has come, gives the next event:
// a click on an enabled button or menu item, a key, or the mouse on the canvas. Events that
// start a flight or the demonstration return at once and their action goes on at the turns
// that follow, so later events come during it. The run needs no wall clock: the window's long
// actions run on an accelerated clock, so a seed replays the same session.
//
// After every event it checks: the enabled states agree with CommandModel; the target hangs on
// the mouse exactly when a press picked it up; the arrow that the last redraw drew is
// ArrowLength long; no visible label and no message box shows "nan" or "inf".
class SessionDriver {
public:
    SessionDriver(Form1Driver& driver, std::uint32_t seed, int events);
    SessionDriver(const SessionDriver&) = delete;
    SessionDriver& operator=(const SessionDriver&) = delete;

    // Gives every event of the session and returns once every handler that they started has
    // returned. False when a check failed.
    bool Run();
    // The first failure: what showed, after which event, and how to replay the seed.
    const std::string& Failure() const { return failure_; }
    // The last events given, oldest first; those given inside a handler follow its event.
    std::vector<std::string> RecentEvents() const;
    const SessionFigures& Figures() const { return figures_; }

private:
    // A press this much nearer than the pick-up radius must pick the target up, this much
    // farther must not; in between the pixel grid may decide either way.
    static constexpr float SurelyOn = PickRadius - 0.5f, SurelyOff = PickRadius + 0.5f;

    enum class Kind {
        Reset,
        Adjust,
        Shoot,
        Geometry,
        Motion,
        BestAngle,
        Angle,
        Diagram,
        Problems,
        CloseProblems,
        SpaceOnFocus,
        TypeText,
        AppendKeys,
        EraseKeys,
        PressTarget,
        PressBorder,
        PressOff,
        MoveFree,
        MoveHeld,
        MoveToHead,
        Release,
        AnswerBox,
    };

    // Where the next event is given: which handler, innermost, turns the loop.
    enum class Context { Top, Flight, Wait, Celebration, Box };

    void PostTurn();
    void Turn();
    Context Now() const;
    void Check();
    void CheckArrow();
    void CheckLabels();
    std::string Describe(const std::string& what) const;
    void Fail(const std::string& what);

    Kind Choose();
    void Give(Kind kind);
    void Note(const std::string& what);
    // Notes in the model the end of a flight that has ended since it was last looked at.
    void FlightEnded();

    // The events, in SessionEvents.cpp.
    void Command(QPushButton* button, bool byKey);
    QWidget* SpaceTarget() const;
    void Space();
    void ChooseItem(Kind kind);
    void Stroke(InputField* input, const std::function<void()>& key, bool edits);
    void Type(Kind kind);
    void Press(Kind kind);
    void Move(Kind kind);
    void Release();
    void AnswerBox();

    Form1Driver& d_;
    Form1& f_;
    const std::uint32_t seed_;
    const int events_;
    RandomInput random_;
    const bool trace_; // every event is written out as it is given
    CommandModel model_;
    QObject context_; // receives the posted turns
    std::vector<QLabel*> labels_;
    std::vector<std::string> log_;
    std::string failure_;
    SessionFigures figures_;

    int given_ = 0;
    int gap_ = -1; // turns still to wait; -1 until drawn for the context of the next turn
    bool flying_ = false; // a flight runs, as far as the session has seen
    std::int16_t stepsSeen_ = -1; // the flight's steps at the last turn
    long long idleTurns_ = 0; // turns after the last event
    bool finished_ = false;
    bool held_ = false; // the mouse button is down on the canvas
    bool dragging_ = false; // the target should hang on the mouse
    bool arrowOffCanvas_ = false; // an event moved the state's arrow and nothing redrew it since
    float pointerX_ = 0, pointerY_ = 0;
};
