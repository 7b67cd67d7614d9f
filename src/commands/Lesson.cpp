// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Lesson.h"

#include "commands/Commands.h"
#include "commands/ControlTable.h"
#include "commands/FlightLoop.h"
#include "commands/LabCommands.h"
#include "commands/MainView.h"
#include "commands/Redraw.h"
#include "commands/TargetDrag.h"
#include "scene/Lab.h"

#include <algorithm>

namespace {

// Maps each Readout to the LessonLabel of the same name; the return after the switch covers a
// value outside the enum.
LessonLabel LabelOf(Readout readout)
{
    switch (readout) {
    case Readout::Label2:
        return LessonLabel::Label2;
    case Readout::Label4:
        return LessonLabel::Label4;
    case Readout::Label8:
        return LessonLabel::Label8;
    case Readout::Label10:
        return LessonLabel::Label10;
    case Readout::DotReadout:
        return LessonLabel::DotReadout;
    }
    return LessonLabel::Label2;
}

// An input as the arithmetic reads it: a decimal comma is a decimal point.
std::string AsNumber(std::string text)
{
    // Every comma is replaced, so "12,5" reads as "12.5"; the text is taken by value, so the
    // stored input keeps what was typed.
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace

// The window as the commands and the worked solutions see it: what they ask of the lesson's
// state is answered from the lesson, what they show goes to the display.
class Lesson::Window : public MainView {
public:
    // Holds references into the lesson and its display; it is owned by the lesson through window_
    // and must not outlive it.
    explicit Window(Lesson& lesson)
        : l_(lesson)
        , d_(lesson.display_)
    { }

    Canvas& Picture() override { return d_.Picture(); }
    EnabledStates Enabled() const override { return l_.enabled_; }
    void Enable(const EnabledStates& states) override
    {
        // The lesson's copy is stored first and is the one Enabled() answers from; the display
        // only shows it.
        l_.enabled_ = states;
        d_.ShowEnabled(states);
    }
    void Focus(Control control) override { d_.Focus(control); }
    std::optional<Control> FocusedControl() const override { return d_.FocusedControl(); }
    void SetStatus(const std::string& sentence) override
    {
        // Kept in the lesson so Status() answers without asking the display.
        l_.status_ = sentence;
        d_.ShowStatus(sentence);
    }
    std::string Status() const override { return l_.status_; }
    void SetReadout(Readout label, const std::string& caption) override
    {
        d_.SetLabel(LabelOf(label), caption);
    }
    void ShowReadout(Readout label, bool visible) override
    {
        d_.ShowLabel(LabelOf(label), visible);
    }
    void MoveReadout(Readout label, float left, float top) override
    {
        d_.MoveLabel(LabelOf(label), left, top);
    }
    float ReadoutWidth(Readout label) const override { return d_.LabelWidth(LabelOf(label)); }
    float ReadoutHeight(Readout label) const override { return d_.LabelHeight(LabelOf(label)); }
    // The lesson's own pace, by reference, so the pace keys and the flight change what
    // Lesson::Pace() reports.
    FlightPace& Pace() override { return l_.pace_; }
    void ShotsChanged() override { d_.ShotsChanged(); }
    void GraphsChanged() override { d_.GraphsChanged(); }
    void EndProgram() override
    {
        // No long action is woken again: the program is on its way out.
        l_.actions_.WakeChanged = nullptr;
        // Stops the display's timer after the callback is cleared, so nothing arms it again before
        // the program ends.
        d_.WakeAt(std::nullopt);
        d_.EndProgram();
    }

    void SetMessage(const std::string& caption) override
    {
        d_.SetLabel(LessonLabel::Label9, caption);
    }
    void ShowMessage(bool visible) override
    {
        // Only visibility is kept in the lesson; the caption goes straight to the display.
        l_.messageVisible_ = visible;
        d_.ShowLabel(LessonLabel::Label9, visible);
    }
    bool MessageVisible() const override { return l_.messageVisible_; }
    void SetLabel7(int index, const std::string& caption) override
    {
        // Label7At adds index to Label7First, so index 0 to 8 gives Label7(0) to Label7(8).
        d_.SetLabel(Label7At(index), caption);
    }
    void ShowLabel7(int index, bool visible) override { d_.ShowLabel(Label7At(index), visible); }
    void MoveLabel7(int index, float left, float top) override
    {
        d_.MoveLabel(Label7At(index), left, top);
    }
    float Label7Width(int index) const override { return d_.LabelWidth(Label7At(index)); }
    float Label7Height(int index) const override { return d_.LabelHeight(Label7At(index)); }
    // inputs_[0] holds the angle and inputs_[1] the speed, both handed out with commas read as
    // points.
    std::string AngleText() const override { return AsNumber(l_.inputs_[0]); }
    std::string SpeedText() const override { return AsNumber(l_.inputs_[1]); }
    void ShowError(const std::string& text) override { d_.ShowError(text); }
    void ShowInformation(const std::string& text) override { d_.ShowInformation(text); }
    ActionStack& Actions() override { return l_.actions_; }
    void SetBusyPointer(bool busy) override { d_.SetBusyPointer(busy); }

private:
    Lesson& l_;
    LessonDisplay& d_;
};

// Both layout specs must exist, since SpecNamed's result is dereferenced; window_ is declared
// last, so every member the Window refers to is built before it.
Lesson::Lesson(LessonDisplay& display)
    : display_(display)
    , inputs_ { CaptionOf(*SpecNamed("Text1(0)")), CaptionOf(*SpecNamed("Text1(1)")) }
    , window_(std::make_unique<Window>(*this))
{
    // Each time the actions' next wake changes, the display's one timer is re-armed for NextWake,
    // or stopped when that is empty.
    actions_.WakeChanged = [this] { display_.WakeAt(actions_.NextWake()); };
}

Lesson::~Lesson()
{
    // The callback captures this; it is cleared before the members are destroyed.
    actions_.WakeChanged = nullptr;
}

void Lesson::SetLab(World world, bool airResistance)
{
    // Unlike GravityClick and AirResistanceClick, this writes nothing on the status line.
    SetWorld(s_.Physics, world);
    s_.Physics.AirResistance = airResistance;
}

bool Lesson::Handle(const LessonEvent& event)
{
    using Kind = LessonEvent::Kind;
    // Every command is run against the lesson's one Window, so all state they touch is the
    // lesson's.
    Window& v = *window_;
    switch (event.What) {
    case Kind::Start:
        // The canvas size is cut to whole scene units toward zero: 800.7 becomes 800.
        StartScene(s_, v, static_cast<std::int16_t>(event.X), static_cast<std::int16_t>(event.Y));
        return true;
    case Kind::Press:
        // A control that is withdrawn takes no press, however it came.
        if (!enabled_.Of(event.Which))
            return false;
        switch (event.Which) {
        case Control::Command1:
            Command1Click(s_, v);
            return true;
        case Control::Command4:
            Command4Click(s_, v);
            return true;
        case Control::Command2:
            Command2Click(s_, v);
            return true;
        case Control::Command3:
            Command3Click(v);
            return true;
        case Control::Geometry:
            GeometryClick(s_, v);
            return true;
        case Control::Motion:
            MotionClick(s_, v);
            return true;
        case Control::BestAngle:
            BestAngleClick(s_, v);
            return true;
        case Control::Angle:
            AngleClick(s_, v);
            return true;
        case Control::VelocityDiagram:
            VelocityDiagramClick(s_, v);
            return true;
        case Control::Problem:
        case Control::Solution:
            // The Problems window and the Solutions menu are the front end's own.
            return false;
        }
        // A Control not listed above is not the lesson's to take.
        return false;
    case Kind::Edit:
        // Field 0 selects the angle and any other value selects the speed, because field != 0 is 0
        // or 1; Field 5 therefore writes the speed and .at never throws.
        inputs_.at(event.Field != 0) = event.Text;
        Text1Change(v);
        return true;
    case Kind::Enter:
        Text1Enter(s_, v);
        return true;
    case Kind::Pace:
        switch (event.Key) {
        case PaceKey::Pause:
            PauseKey(v);
            break;
        case PaceKey::Step:
            StepKey(v);
            break;
        case PaceKey::SlowMotion:
            SlowMotionKey(v);
            break;
        }
        return true;
    case Kind::PointerDown:
        // pressed_ is set before the handlers so that later moves know a press is held; Held runs
        // after MouseDown so a dot is read from the press on.
        pressed_ = true;
        Picture1MouseDown(s_, v, event.X, event.Y);
        Picture1Held(s_, v, event.X, event.Y, event.Reach);
        return true;
    case Kind::PointerMove:
        Picture1MouseMove(s_, v, event.X, event.Y);
        // Dots are read on a move only while held; without a press, Hover events do that.
        if (pressed_)
            Picture1Held(s_, v, event.X, event.Y, event.Reach);
        return true;
    case Kind::PointerUp:
        // Clearing pressed_ here and on PointerLost stops later moves from reading dots.
        pressed_ = false;
        Picture1MouseUp(s_, v, event.X, event.Y);
        return true;
    case Kind::PointerLost:
        pressed_ = false;
        Picture1ButtonLost(s_, v);
        return true;
    case Kind::Hover:
        Picture1Hover(s_, v, event.X, event.Y, event.Reach);
        return true;
    case Kind::HoverEnd:
        Picture1HoverEnd(s_, v);
        return true;
    case Kind::KeyMove:
        Picture1KeyMove(s_, v, event.X, event.Y);
        return true;
    case Kind::Cursor:
        // False leaves the key to the front end, which may take a period as a paused flight's
        // step.
        return Picture1CursorKey(s_, v, event.Step);
    case Kind::KeepTrails:
        KeepTrailsClick(s_, v, event.On);
        return true;
    case Kind::ClearTrails:
        ClearTrailsClick(s_, v);
        return true;
    case Kind::Grid:
        GridClick(s_, v, event.On);
        return true;
    case Kind::Gravity:
        GravityClick(s_, v, event.Planet);
        return true;
    case Kind::AirResistance:
        AirResistanceClick(s_, v, event.On);
        return true;
    case Kind::Vectors:
        VectorsClick(s_, v, event.On);
        return true;
    case Kind::WakeUp:
        // The front end's timer event goes to the action stack, which resumes the long actions.
        actions_.Resume();
        return true;
    case Kind::PictureLost:
        // The whole scene is drawn again on the new picture.
        RedrawScene(s_, v);
        return true;
    }
    // Reached only for a Kind outside the enum.
    return false;
}
