// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Lesson.h"

#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The lesson driven as a front end drives it: events in, and what the display is told out, on
// a clock of the test's own that jumps to each wake-up the display is asked for.

namespace {

class TestDisplay : public LessonDisplay {
public:
    struct Shown {
        std::string caption;
        bool visible = false;
        float left = 0, top = 0;
    };
    RecordingCanvas canvas;
    EnabledStates enabled;
    std::vector<std::string> statuses;
    std::map<LessonLabel, Shown> labels;
    std::optional<Control> focus;
    std::optional<ActionStack::TimePoint> wake;
    std::vector<std::string> errors;
    int shotsChanged = 0;
    bool ended = false;

    Canvas& Picture() override { return canvas; }
    void ShowEnabled(const EnabledStates& states) override
    {
        enabled = states;
        if (focus && !states.Of(*focus))
            focus.reset();
    }
    void Focus(Control control) override { focus = control; }
    std::optional<Control> FocusedControl() const override { return focus; }
    void ShowStatus(const std::string& sentence) override { statuses.push_back(sentence); }
    void SetLabel(LessonLabel label, const std::string& caption) override
    {
        labels[label].caption = caption;
    }
    void ShowLabel(LessonLabel label, bool visible) override { labels[label].visible = visible; }
    void MoveLabel(LessonLabel label, float left, float top) override
    {
        labels[label].left = left;
        labels[label].top = top;
    }
    float LabelWidth(LessonLabel) const override { return 1335; }
    float LabelHeight(LessonLabel) const override { return 210; }
    void ShotsChanged() override { ++shotsChanged; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowInformation(const std::string& text) override { errors.push_back("i " + text); }
    void SetBusyPointer(bool) override { }
    void WakeAt(std::optional<ActionStack::TimePoint> moment) override { wake = moment; }
    void EndProgram() override { ended = true; }
};

// A lesson on the designed canvas, its clock the test's.
struct Classroom {
    TestDisplay display;
    Lesson lesson { display };
    ActionStack::TimePoint now {};

    Classroom()
    {
        lesson.Actions().SetClock([this] { return now; });
        const TwipRect canvas = DesignedCanvas();
        lesson.Handle(LessonEvent::Start(
            static_cast<float>(canvas.Width), static_cast<float>(canvas.Height)));
    }
    void Press(Control control) { lesson.Handle(LessonEvent::Pressed(control)); }
    void Type(int field, const std::string& text)
    {
        lesson.Handle(LessonEvent::Edited(field, text));
    }
    // The timer as a front end runs it: each wake-up when it is due, until none is asked for.
    int RunTimer(int most = 100000)
    {
        int wakes = 0;
        while (display.wake && wakes < most) {
            now = std::max(now, *display.wake);
            lesson.Handle(LessonEvent::Of(LessonEvent::Kind::WakeUp));
            ++wakes;
        }
        return wakes;
    }
};

} // namespace

TEST(Lesson, aShotFromTheFieldsToItsOutcome)
{
    Classroom c;
    EXPECT_EQ(c.lesson.Status(), "Press RESET to begin.");
    EXPECT_FALSE(c.display.enabled.Command4);
    c.Press(Control::Command1);
    // The fields as the pupil types them, a decimal comma among them.
    c.Type(0, "51,19");
    c.Type(1, "24.43");
    c.Press(Control::Command4);
    EXPECT_TRUE(c.display.enabled.Command2);
    c.Press(Control::Command2);
    // The flight waits for its steps on the front end's timer, never inside the handler.
    ASSERT_TRUE(c.display.wake.has_value());
    EXPECT_FALSE(c.lesson.Scene().Hit);
    const int wakes = c.RunTimer();
    EXPECT_GT(wakes, 20);
    EXPECT_TRUE(c.lesson.Scene().Hit);
    EXPECT_EQ(c.lesson.Status().rfind("Hit after ", 0), 0U) << c.lesson.Status();
    EXPECT_EQ(c.display.statuses.back(), c.lesson.Status());
    EXPECT_EQ(c.display.shotsChanged, 1);
    EXPECT_FALSE(c.display.wake.has_value());
    // After a shot only RESET leads on.
    EXPECT_TRUE(c.display.enabled.Of(Control::Command1));
    EXPECT_FALSE(c.display.enabled.Command4);
    EXPECT_FALSE(c.display.enabled.Command2);
    EXPECT_EQ(c.lesson.Enabled().Command2, c.display.enabled.Command2);
}

TEST(Lesson, pausedFlightStepsOnlyWhenAsked)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.RunTimer(10);
    c.lesson.Handle(LessonEvent::Paced(PaceKey::Pause));
    c.RunTimer(10);
    const std::int16_t paused = c.lesson.Scene().StepCount;
    // Paused, no timer runs and nothing moves however long the class waits.
    EXPECT_FALSE(c.display.wake.has_value());
    c.now += std::chrono::seconds(60);
    EXPECT_EQ(c.lesson.Scene().StepCount, paused);
    EXPECT_EQ(c.lesson.Status().rfind("Paused", 0), 0U) << c.lesson.Status();
    c.lesson.Handle(LessonEvent::Paced(PaceKey::Step));
    c.RunTimer(10);
    EXPECT_EQ(c.lesson.Scene().StepCount, paused + 1);
    c.lesson.Handle(LessonEvent::Paced(PaceKey::Pause));
    c.RunTimer();
    EXPECT_EQ(c.lesson.Status(),
        "Missed: the arrow passed 20.50 m below the target and came down at 61.11 m after 3.54 s, "
        "highest point 21.45 m. Press RESET to go on.");
}

TEST(Lesson, canvasEventsAndTheInstrument)
{
    Classroom c;
    // A cursor key with no flight to walk is not the lesson's.
    EXPECT_FALSE(c.lesson.Handle(LessonEvent::CursorKey(CursorStep::First)));
    // The target dragged from its place and dropped: its read-out follows.
    const float x = c.lesson.Scene().TargetX, y = c.lesson.Scene().TargetY;
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerDown, x, y));
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerMove, x - 1000, y + 500));
    c.lesson.Handle(LessonEvent::At(LessonEvent::Kind::PointerUp, x - 1000, y + 500));
    EXPECT_FLOAT_EQ(c.lesson.Scene().TargetX, x - 1000);
    EXPECT_FLOAT_EQ(c.lesson.Scene().TargetY, y + 500);
    EXPECT_EQ(c.display.labels[LessonLabel::Label4].caption, "50.00  27.00");

    c.lesson.Handle(LessonEvent::Switched(LessonEvent::Kind::KeepTrails, true));
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.RunTimer();
    EXPECT_TRUE(c.lesson.Handle(LessonEvent::CursorKey(CursorStep::First)));
    EXPECT_TRUE(c.display.labels[LessonLabel::DotReadout].visible);
    EXPECT_EQ(c.lesson.Scene().Measure.Shots.size(), 1U);
}

TEST(Lesson, workedSolutionAndQuit)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Geometry);
    c.Press(Control::BestAngle);
    EXPECT_TRUE(c.lesson.MessageVisible());
    EXPECT_TRUE(c.display.labels[LessonLabel::Label9].visible);
    EXPECT_NE(c.display.labels[LessonLabel::Label9].caption.find("51.19"), std::string::npos)
        << c.display.labels[LessonLabel::Label9].caption;
    // An edit withdraws SHOOT until the next ADJUST; a press of it meanwhile (a page that
    // had not yet greyed the button) is not taken, and nothing flies.
    c.Type(1, "30");
    EXPECT_EQ(c.lesson.InputText(1), "30");
    EXPECT_FALSE(c.display.enabled.Command2);
    EXPECT_FALSE(c.lesson.Handle(LessonEvent::Pressed(Control::Command2)));
    EXPECT_FALSE(c.display.wake.has_value());
    EXPECT_FALSE(c.lesson.Scene().Shot);
    c.Press(Control::Command3);
    EXPECT_TRUE(c.display.ended);
}

// A press or a finger held away from the target reads a trail's dot within reach in place of
// its own coordinates; slid off, it reads its own place again.
TEST(Lesson, aPressHeldOnADotReadsIt)
{
    Classroom c;
    c.Press(Control::Command1);
    c.Press(Control::Command4);
    c.Press(Control::Command2);
    c.RunTimer();
    const TrailDot dot = c.lesson.Scene().Measure.Current.Dots.at(10);
    using Kind = LessonEvent::Kind;
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerDown, dot.X + 20, dot.Y - 20, 60));
    EXPECT_TRUE(c.display.labels[LessonLabel::DotReadout].visible);
    EXPECT_EQ(c.display.labels[LessonLabel::DotReadout].caption.rfind("Shot 1:", 0), 0U);
    EXPECT_FALSE(c.display.labels[LessonLabel::Label10].visible);
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerMove, dot.X + 2000, dot.Y + 2000, 60));
    EXPECT_FALSE(c.display.labels[LessonLabel::DotReadout].visible);
    EXPECT_TRUE(c.display.labels[LessonLabel::Label10].visible);
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerUp, dot.X + 2000, dot.Y + 2000, 60));
    EXPECT_FALSE(c.display.labels[LessonLabel::Label10].visible);
    // Moved with nothing held, the pointer's coordinates do not come back.
    c.lesson.Handle(LessonEvent::Reaching(Kind::PointerMove, dot.X + 20, dot.Y - 20, 60));
    EXPECT_FALSE(c.display.labels[LessonLabel::Label10].visible);
    EXPECT_FALSE(c.display.labels[LessonLabel::DotReadout].visible);
}
