// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/Lesson.h"

#include "scene/Flight.h"
#include "scene/Lab.h"
#include "scene/Number.h"
#include "scene/SolutionMath.h"
#include "support/RecordingCanvas.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// The Lab's physics: flights under another world's gravity and with air resistance, measured
// against a fine-step solution of the motion written here, apart from the program's step; the
// worked solutions under those settings, and the angles found by trying shot through the
// lesson as a pupil would.

namespace {

class TestDisplay : public LessonDisplay {
public:
    RecordingCanvas canvas;
    EnabledStates enabled;
    std::vector<std::string> statuses;
    std::map<LessonLabel, std::string> captions;
    std::vector<std::string> boxes;
    std::optional<ActionStack::TimePoint> wake;

    Canvas& Picture() override { return canvas; }
    void ShowEnabled(const EnabledStates& states) override { enabled = states; }
    void Focus(Control) override { }
    std::optional<Control> FocusedControl() const override { return std::nullopt; }
    void ShowStatus(const std::string& sentence) override { statuses.push_back(sentence); }
    void SetLabel(LessonLabel label, const std::string& caption) override
    {
        captions[label] = caption;
    }
    void ShowLabel(LessonLabel, bool) override { }
    void MoveLabel(LessonLabel, float, float) override { }
    float LabelWidth(LessonLabel) const override { return 1335; }
    float LabelHeight(LessonLabel) const override { return 210; }
    void ShowError(const std::string& text) override { boxes.push_back(text); }
    void ShowInformation(const std::string& text) override { boxes.push_back(text); }
    void SetBusyPointer(bool) override { }
    void WakeAt(std::optional<ActionStack::TimePoint> moment) override { wake = moment; }
    void EndProgram() override { }
};

// A lesson on the designed canvas, RESET, its clock the test's.
struct Classroom {
    TestDisplay display;
    Lesson lesson { display };
    ActionStack::TimePoint now {};

    explicit Classroom(World world = World::Earth, bool air = false)
    {
        lesson.Actions().SetClock([this] { return now; });
        const TwipRect canvas = DesignedCanvas();
        lesson.Handle(LessonEvent::Start(
            static_cast<float>(canvas.Width), static_cast<float>(canvas.Height)));
        lesson.Handle(LessonEvent::Pressed(Control::Command1));
        if (world != World::Earth)
            lesson.Handle(LessonEvent::GravityOf(world));
        if (air)
            lesson.Handle(LessonEvent::Switched(LessonEvent::Kind::AirResistance, true));
    }
    void RunTimer()
    {
        while (display.wake) {
            now = std::max(now, *display.wake);
            lesson.Handle(LessonEvent::Of(LessonEvent::Kind::WakeUp));
        }
    }
    // RESET, then ADJUST to the angle and speed typed.
    void Aim(const std::string& angle, const std::string& speed)
    {
        lesson.Handle(LessonEvent::Pressed(Control::Command1));
        lesson.Handle(LessonEvent::Edited(0, angle));
        lesson.Handle(LessonEvent::Edited(1, speed));
        lesson.Handle(LessonEvent::Pressed(Control::Command4));
    }
    // ADJUST to the angle and speed, SHOOT, and the flight run to its end: its row.
    ShotRow Shoot(const std::string& angle, const std::string& speed)
    {
        Aim(angle, speed);
        lesson.Handle(LessonEvent::Pressed(Control::Command2));
        RunTimer();
        return lesson.Scene().Measure.Shots.back();
    }
    std::string Message() { return display.captions[LessonLabel::Label9]; }
};

// The motion of the arrow's head, in metres and seconds, integrated here by the explicit
// midpoint rule in steps of 10 microseconds: where it comes down to the ground (y = 0) and when.
struct Landing {
    double X = 0, Time = 0;
};
Landing FineLanding(double x, double y, double degrees, double speed, double g, bool air)
{
    const double k = air ? 1.2 * 1.5 * (std::numbers::pi * 0.008 * 0.008 / 4) / (2 * 0.025) : 0;
    const double a = degrees * std::numbers::pi / 180;
    double vx = speed * std::cos(a), vy = speed * std::sin(a), t = 0;
    constexpr double h = 1e-5;
    const auto ax = [k](double ux, double uy) { return -k * std::hypot(ux, uy) * ux; };
    const auto ay = [k, g](double ux, double uy) { return -g - k * std::hypot(ux, uy) * uy; };
    while (true) {
        const double mx = vx + h / 2 * ax(vx, vy), my = vy + h / 2 * ay(vx, vy);
        const double nx = x + h * mx, ny = y + h * my;
        const double nvx = vx + h * ax(mx, my), nvy = vy + h * ay(mx, my);
        if (ny < 0) {
            const double share = y / (y - ny);
            return { x + share * (nx - x), t + share * h };
        }
        x = nx;
        y = ny;
        vx = nvx;
        vy = nvy;
        t += h;
    }
}

// The program's own flight from the same start, in its 15 ms steps with nothing but the step:
// where the line between the last two heads crosses the ground, metres.
Landing StepLanding(const SceneState& start, double degrees, double speed, const FlightPhysics& p)
{
    const double a = degrees * std::numbers::pi / 180;
    ArrowMotion m { start.HeadX, start.HeadY, speed * std::cos(a) * 10, speed * std::sin(a) * 10 };
    for (int step = 1;; ++step) {
        const ArrowMotion next = FlightStep(m, start.TimeStep, p, start.MetresPerUnit);
        if (next.Y < 0) {
            const double share = m.Y / (static_cast<double>(m.Y) - next.Y);
            return { (m.X + share * (static_cast<double>(next.X) - m.X)) / 100,
                (step - 1 + share) * 0.015 };
        }
        m = next;
    }
}

FlightPhysics PhysicsOf(World world, bool air)
{
    FlightPhysics p;
    SetWorld(p, world);
    p.AirResistance = air;
    return p;
}

std::vector<double> AnglesIn(const std::string& text)
{
    std::vector<double> angles;
    const std::regex number(R"((-?\d+\.\d\d)  (and|degrees))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        angles.push_back(ToNumber((*it)[1].str()));
    return angles;
}

} // namespace

// The numbers worked out beforehand from the exact motion for the default shot (45 degrees,
// 20 m/s, the start-up target): the program's flight comes down within one step of them.
TEST(Lab, theDefaultShotComesDownWhereTheExactMotionDoes)
{
    struct Case {
        const char* name;
        World world;
        bool air;
        double x, time;
    };
    for (const Case& c : { Case { "Earth, vacuum", World::Earth, false, 61.05, 3.54 },
             Case { "Jupiter, vacuum", World::Jupiter, false, 34.82, 1.68 },
             Case { "Earth, air", World::Earth, true, 58.28, 3.51 } }) {
        SCOPED_TRACE(c.name);
        Classroom room(c.world, c.air);
        const ShotRow row = room.Shoot("45", "20");
        // The flight ends with the step that takes the head below the ground: up to one step
        // (15 ms, at most 0.3 m across at these speeds) after the landing, and the rounding of
        // the numbers given.
        EXPECT_GE(row.Time, c.time - 0.005);
        EXPECT_LE(row.Time, c.time + 0.015 + 0.005);
        EXPECT_GE(row.EndX, c.x - 0.005);
        EXPECT_LE(row.EndX, c.x + 0.3);
        EXPECT_EQ(row.On, c.world);
        EXPECT_EQ(row.AirResistance, c.air);
        EXPECT_DOUBLE_EQ(row.Gravity, GravityOf(c.world));
    }
}

// The program's 15 ms step lands within 0.1 m of the fine-step solution, for slow and fast
// shots, flat and steep, on every world, with air and without, wherever a landing is in the
// field.
TEST(Lab, theStepLandsWithinATenthOfAMetreOfTheFineSolution)
{
    const Classroom room; // RESET: the arrow at home, the time step set
    const SceneState& start = room.lesson.Scene();
    ASSERT_GT(start.TimeStep, 0);
    const double x0 = start.HeadX / 100.0, y0 = start.HeadY / 100.0;
    double worst = 0;
    for (const World world : Worlds) {
        for (const bool air : { false, true }) {
            for (const auto& [degrees, speed] :
                { std::pair { 45.0, 20.0 }, { 15.0, 60.0 }, { 70.0, 35.0 }, { -10.0, 10.0 },
                    { 30.0, 90.0 }, { 60.0, 15.0 }, { 20.0, 30.0 } }) {
                const Landing fine = FineLanding(x0, y0, degrees, speed, GravityOf(world), air);
                // A flight ends where it leaves the field: farther out no landing is shown.
                if (fine.X >= 2.0 * start.CanvasWidth * start.MetresPerUnit)
                    continue;
                const Landing stepped = StepLanding(start, degrees, speed, PhysicsOf(world, air));
                const double error = std::abs(stepped.X - fine.X);
                worst = std::max(worst, error);
                EXPECT_LT(error, 0.1)
                    << WorldName(world) << (air ? " air " : " vacuum ") << degrees << " deg "
                    << speed << " m/s: " << stepped.X << " against " << fine.X;
                EXPECT_NEAR(stepped.Time, fine.Time, 0.002);
            }
        }
    }
    std::printf("largest landing error of the 15 ms step: %.4f m\n", worst);
}

// Back on Earth the flight is the lesson's to the last bit, whatever was chosen before.
TEST(Lab, earthAfterAnotherWorldFliesAsTheLessonDoes)
{
    Classroom plain;
    const ShotRow before = plain.Shoot("40", "21");
    Classroom travelled(World::Mars, true);
    travelled.lesson.Handle(LessonEvent::GravityOf(World::Earth));
    travelled.lesson.Handle(LessonEvent::Switched(LessonEvent::Kind::AirResistance, false));
    const ShotRow after = travelled.Shoot("40", "21");
    EXPECT_EQ(after.EndX, before.EndX);
    EXPECT_EQ(after.EndY, before.EndY);
    EXPECT_EQ(after.Time, before.Time);
    EXPECT_EQ(after.Gravity, before.Gravity);
}

// The menu's events tell the status line, and a shot's sentence names a gravity not Earth's.
TEST(Lab, theStatusLineNamesTheSettings)
{
    Classroom room;
    room.lesson.Handle(LessonEvent::GravityOf(World::Jupiter));
    EXPECT_EQ(room.lesson.Status(), "Gravity: Jupiter (24.79 m/s²).");
    room.lesson.Handle(LessonEvent::Switched(LessonEvent::Kind::AirResistance, true));
    EXPECT_NE(room.lesson.Status().find("F = ½ ρ Cd A v²"), std::string::npos);
    EXPECT_NE(room.lesson.Status().find("25 g"), std::string::npos);
    room.Shoot("45", "20");
    EXPECT_EQ(
        room.lesson.Status().rfind("Gravity: Jupiter (24.79 m/s²). With air resistance.", 0), 0U)
        << room.lesson.Status();
    Classroom earth;
    earth.Shoot("45", "20");
    EXPECT_EQ(earth.lesson.Status().find("Gravity"), std::string::npos);
}

// Under Mars's gravity the sums write 3.71 where the lesson writes 9.8 and 9.81, and the least
// speed is Mars's.
TEST(Lab, theSumsUseTheWorldsGravity)
{
    Classroom room(World::Mars);
    room.Aim("45", "20");
    room.lesson.Handle(LessonEvent::Pressed(Control::Geometry));
    const SceneState& s = room.lesson.Scene();
    const MotionAnswer motion = WorkOutMotion(s);
    EXPECT_NE(motion.FallMessage.find("/ 3.71) ^ 0.5"), std::string::npos) << motion.FallMessage;
    const double drop = ToNumber(SideCaption(s, 2));
    EXPECT_NEAR(motion.ShownTime, std::sqrt(2 * drop / 3.71), 0.006);
    const VelocityDiagram diagram = WorkOutVelocityDiagram(s);
    EXPECT_NE(diagram.Sentence.find("dv = 3.71 * "), std::string::npos) << diagram.Sentence;
    const double across = ToNumber(SideCaption(s, 0)), height = ToNumber(SideCaption(s, 1));
    const double least = std::sqrt(3.71 * (height + std::hypot(across, height)));
    const AnglesAnswer slow = PossibleAngles(s, "5");
    ASSERT_TRUE(slow.TooSlow);
    const std::string named = FormatFixed(std::ceil(least * 100) / 100, 2) + " m/s";
    EXPECT_NE(slow.Text.find(named), std::string::npos) << slow.Text << " / " << named;
    // Two angles that the same sums check on Mars: x tan a - g x^2 / (2 v^2 cos^2 a) = h.
    const std::vector<double> angles = AnglesIn(PossibleAngles(s, "20").Text);
    ASSERT_EQ(angles.size(), 2U);
    for (const double a : angles) {
        const double r = a * std::numbers::pi / 180;
        const double rise
            = across * std::tan(r) - 3.71 * across * across / (2 * 400 * std::cos(r) * std::cos(r));
        EXPECT_NEAR(rise, height, 0.05) << a;
    }
}

// With air resistance Possible Angles at 30 m/s finds two angles by trying, gives the vacuum's
// beside them, and each of them hits when it is typed in and shot.
TEST(Lab, anglesFoundByTryingHitWhenShot)
{
    for (const World world : { World::Earth, World::Mars }) {
        SCOPED_TRACE(WorldName(world));
        Classroom room(world, true);
        room.Aim("45", "30");
        room.lesson.Handle(LessonEvent::Pressed(Control::Geometry));
        room.lesson.Handle(LessonEvent::Pressed(Control::Angle));
        const std::string text = room.Message();
        EXPECT_NE(text.find("found by trying"), std::string::npos) << text;
        const std::vector<double> angles = AnglesIn(text);
        ASSERT_EQ(angles.size(), 4U) << text;
        // In the air a shot needs more: the flat angle is steeper, the steep one flatter.
        EXPECT_GT(angles[0], angles[2]);
        EXPECT_LT(angles[1], angles[3]);
        for (int i = 0; i < 2; ++i) {
            const std::string typed = FormatFixed(angles[static_cast<std::size_t>(i)], 2);
            const ShotRow row = room.Shoot(typed, "30");
            EXPECT_EQ(row.How, Outcome::Hit) << typed;
        }
    }
}

// With air resistance the best angle is found by trying: shot at the least speed it names, it
// hits; that speed is more than the vacuum's, and half a metre per second less reaches the
// target at no angle.
TEST(Lab, bestAngleFoundByTryingHitsWithItsSpeed)
{
    Classroom room(World::Earth, true);
    room.Aim("45", "20");
    room.lesson.Handle(LessonEvent::Pressed(Control::Geometry));
    room.lesson.Handle(LessonEvent::Pressed(Control::BestAngle));
    const std::string text = room.Message();
    EXPECT_NE(text.find("found by trying"), std::string::npos) << text;
    const std::regex numbers(
        R"(is (\d+\.\d\d) degrees, with at least (\d+\.\d\d) m/s \(in a vacuum: (\d+\.\d\d) degrees with (\d+\.\d\d) m/s\))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, numbers)) << text;
    EXPECT_GT(ToNumber(m[2].str()), ToNumber(m[4].str()));
    EXPECT_EQ(room.Shoot(m[1], m[2]).How, Outcome::Hit);
    // A speed well below it reaches the target at no angle.
    room.Aim("45", FormatFixed(ToNumber(m[2].str()) - 0.5, 2));
    room.lesson.Handle(LessonEvent::Pressed(Control::Geometry));
    room.lesson.Handle(LessonEvent::Pressed(Control::Angle));
    ASSERT_FALSE(room.display.boxes.empty()) << room.Message();
    EXPECT_NE(room.display.boxes.back().find(m[2].str()), std::string::npos)
        << room.display.boxes.back();
    // A target behind the head is not tried for: the sentence says how to bring it ahead.
    SceneState behind = room.lesson.Scene();
    behind.TargetX = behind.HeadX - 2000;
    ComputeSides(behind);
    EXPECT_EQ(PossibleAngles(behind, "30").Text, Say(Msg::LabTargetBehind));
    EXPECT_EQ(BestAngleMessage(behind), Say(Msg::LabTargetBehind));
}
