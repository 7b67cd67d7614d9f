// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Aim.h"
#include "scene/Number.h"
#include "scene/SolutionMath.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <numbers>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Scene {
    const char* Name;
    float TargetX, TargetY; // scene units
    const char* Angle;
    const char* Speed;
    const char* ProblemThreeSpeed; // typed for Problem 3; fast enough for two angles
};

// Scenes a teacher sets up: the start-up one, the target moved to the ground, low and near,
// high and far, steep above the head, behind the archer.
const Scene Scenes[] = {
    { "start-up target, 45 degrees, 20 m/s", 6000, 2200, "45", "20", "25" },
    { "start-up target, speed just above the least", 6000, 2200, "45", "20", "24.43" },
    { "target dropped on the ground", 6000, 625, "45", "20", "30" },
    { "low target near the archer", 2500, 300, "30", "15", "12" },
    { "high target far away", 9000, 7000, "60", "40", "45" },
    { "target steeply above the head", 1600, 3000, "80", "25", "25" },
    { "target behind the archer", 500, 2200, "-80", "20", "20" },
};

const char* const Sums[] = { "free fall time", "launch speed", "best angle", "possible angles",
    "least speed", "aim line", "direct distance", "velocity change", "final velocity" };

const std::string Number = "(-?\\d+(?:\\.\\d+)?)";

// The numbers of a sentence in the places the pattern's %n mark, or none when it does not
// match. They are read as the program reads numbers, whatever the process's locale.
std::vector<double> Numbers(const std::string& sentence, std::string pattern)
{
    for (std::size_t at = pattern.find("%n"); at != std::string::npos;
         at = pattern.find("%n", at + Number.size()))
        pattern.replace(at, 2, Number);
    std::smatch match;
    std::vector<double> numbers;
    if (!std::regex_search(sentence, match, std::regex(pattern)))
        return numbers;
    for (std::size_t i = 1; i < match.size(); ++i)
        numbers.push_back(ToNumber(match.str(i)));
    return numbers;
}

double Degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// One sum in one scene.
struct Case {
    int scene;
    std::string sum;

    std::string Name() const { return std::string(Scenes[scene].Name) + ": " + sum; }
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.Name();
}

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (int i = 0; i < int(std::size(Scenes)); ++i) {
        for (const char* sum : Sums)
            cases.push_back({ i, sum });
    }
    return cases;
}

// The case's name as GoogleTest allows it: letters and digits, every other run an underscore.
std::string TestName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    bool gap = false;
    for (char c : info.param.Name()) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !name.empty())
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// Every sum the worked solutions show, worked again by hand from the numbers shown: the result
// shown must follow to its last digit (one unit of that digit is allowed for rounding).
class WorkedSums : public testing::TestWithParam<Case> { };

} // namespace

TEST_P(WorkedSums, checksOutByHand)
{
    const std::string& sum = GetParam().sum;
    const Scene& row = Scenes[GetParam().scene];
    SCOPED_TRACE(GetParam().Name());
    SceneState s = StartState();
    s.TargetX = row.TargetX;
    s.TargetY = row.TargetY;
    ComputeAim(s, row.Angle, row.Speed);
    ComputeSides(s);

    // The construction's labels, as a pupil copies them.
    const double across = ToNumber(SideCaption(s, 0));
    const double height = ToNumber(SideCaption(s, 1));
    const double drop = ToNumber(SideCaption(s, 2));
    const double aimLine = ToNumber(SideCaption(s, 3));
    const double direct = ToNumber(SideCaption(s, 4));
    const double unit2 = 0.01 + 1e-9; // one unit of two decimals
    const double unit1 = 0.1 + 1e-9;

    const MotionAnswer motion = WorkOutMotion(s);
    ASSERT_EQ(std::string(motion.NoAnswer), std::string());
    const std::vector<double> fall = Numbers(
        motion.FallMessage, "^Free fall time :  t = \\(2 \\* %n / %n\\) \\^ 0\\.5 = %n s$");
    ASSERT_EQ(fall.size(), std::size_t(3)) << motion.FallMessage;

    if (sum == "free fall time") {
        EXPECT_DOUBLE_EQ(fall[0], drop); // the drop of the construction
        EXPECT_DOUBLE_EQ(fall[1], 9.81);
        EXPECT_LE(std::abs(fall[2] - std::sqrt(2 * fall[0] / fall[1])), unit2)
            << motion.FallMessage;
    } else if (sum == "launch speed") {
        const std::vector<double> speed = Numbers(motion.SpeedMessage,
            "^With the free fall time of t = %n s, compute V = \\( %n / t \\) = %n m/s$");
        ASSERT_EQ(speed.size(), std::size_t(3)) << motion.SpeedMessage;
        EXPECT_DOUBLE_EQ(speed[0], fall[2]); // the time just worked out
        EXPECT_DOUBLE_EQ(speed[1], aimLine);
        EXPECT_LE(std::abs(speed[2] - speed[1] / speed[0]), unit2) << motion.SpeedMessage;
    } else if (sum == "best angle") {
        const std::string message = BestAngleMessage(s);
        // A target below the head has its height taken away: "( 49.20 - 5.00 )".
        const bool below = height < 0;
        std::vector<double> best = Numbers(message,
            below ? "^Best angle: alpha = arctan \\(  \\(%n - %n \\) / %n \\) = %n "
                  : "^Best angle: alpha = arctan \\(  \\(%n \\+ %n \\) / %n \\) = %n ");
        ASSERT_EQ(best.size(), std::size_t(4)) << message;
        EXPECT_GE(best[1], 0) << message;
        if (below)
            best[1] = -best[1];
        EXPECT_DOUBLE_EQ(best[0], direct);
        EXPECT_DOUBLE_EQ(best[1], height);
        EXPECT_DOUBLE_EQ(best[2], across);
        EXPECT_LE(std::abs(best[3] - Degrees(std::atan((best[0] + best[1]) / best[2]))), unit2)
            << message;
    } else if (sum == "possible angles") {
        // By the textbook formula from the construction's d and h, the typed speed and the
        // flight's g: tan(alpha) = (v^2 -+ sqrt(v^4 - g (g d^2 + 2 h v^2))) / (g d).
        const AnglesAnswer answer = PossibleAngles(s, row.ProblemThreeSpeed);
        ASSERT_FALSE(answer.TooSlow) << answer.Text;
        const std::vector<double> angles
            = Numbers(answer.Text, "^Possible angles: %n  and  %n  degrees$");
        ASSERT_EQ(angles.size(), std::size_t(2)) << answer.Text;
        const double v = ToNumber(row.ProblemThreeSpeed), g = Gravity;
        const double root
            = std::sqrt(v * v * v * v - g * (g * across * across + 2 * height * v * v));
        const double flat = Degrees(std::atan((v * v - root) / (g * across)));
        const double steep = Degrees(std::atan((v * v + root) / (g * across)));
        EXPECT_LE(std::abs(angles[0] - flat), unit2) << flat;
        EXPECT_LE(std::abs(angles[1] - steep), unit2) << steep;
    } else if (sum == "least speed") {
        const AnglesAnswer answer = PossibleAngles(s, "0");
        ASSERT_TRUE(answer.TooSlow);
        const std::vector<double> least
            = Numbers(answer.Text, "^The initial velocity must be at least %n m/s.$");
        ASSERT_EQ(least.size(), std::size_t(1)) << answer.Text;
        // Rounded up: the speed named hits, and a hundredth less would not.
        const double exact = std::sqrt(Gravity * (height + direct));
        EXPECT_GE(least[0], exact - 1e-9) << answer.Text;
        EXPECT_LT(least[0] - 0.01, exact) << answer.Text;
        EXPECT_FALSE(PossibleAngles(s, FormatFixed(least[0], 2)).TooSlow) << answer.Text;
    } else if (sum == "aim line") {
        // The rise of the aim line over d is the drop plus the height.
        EXPECT_LE(std::abs(aimLine - std::hypot(across, drop + height)), unit2);
    } else if (sum == "direct distance") {
        EXPECT_LE(std::abs(direct - std::hypot(across, height)), unit2);
    } else {
        const VelocityDiagram d = WorkOutVelocityDiagram(s);
        ASSERT_EQ(std::string(d.NoAnswer), std::string());
        const std::vector<double> numbers = Numbers(d.Sentence,
            "^Velocity diagram at t = %n s, the free-fall time of Problem 1: Vi = %n m/s at %n "
            "degrees, dv = 9\\.8 \\* %n = %n m/s, Vf = Vi \\+ dv = %n m/s, mean velocity "
            "Vm = Vi \\+ dv / 2 = %n m/s\\.$");
        ASSERT_EQ(numbers.size(), std::size_t(7)) << d.Sentence;
        EXPECT_DOUBLE_EQ(numbers[0], numbers[3]); // one time, said twice
        // Vi, its direction, t, dv, Vf and Vm.
        const std::vector<double> diagram { numbers[1], numbers[2], numbers[3], numbers[4],
            numbers[5], numbers[6] };
        // The canvas's captions carry the same numbers.
        EXPECT_NE(d.Sentence.find(d.ViCaption + " at "), std::string::npos);
        EXPECT_NE(d.Sentence.find(" = " + d.DvCaption.substr(5) + ", "), std::string::npos);
        EXPECT_EQ(d.VfCaption,
            "Vf = " + FormatFixed(diagram[4], 1) + " m/s at t = " + FormatFixed(diagram[2], 2)
                + " s");
        EXPECT_NE(d.Sentence.find(" = " + d.VmCaption.substr(5) + "."), std::string::npos);
        EXPECT_DOUBLE_EQ(diagram[2], fall[2]); // the fall's time as Problem 1 shows it
        const double heading = diagram[1] * std::numbers::pi / 180;
        const double vx = diagram[0] * std::cos(heading), vy = diagram[0] * std::sin(heading);
        if (sum == "velocity change") {
            EXPECT_LE(std::abs(diagram[3] - 9.8 * diagram[2]), unit1) << d.Sentence;
        } else {
            // Vf = Vi + dv and Vm = Vi + dv / 2, from the numbers shown.
            EXPECT_LE(std::abs(diagram[4] - std::hypot(vx, vy - diagram[3])), unit1) << d.Sentence;
            EXPECT_LE(std::abs(diagram[5] - std::hypot(vx, vy - diagram[3] / 2)), unit1)
                << d.Sentence;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorkedSums, testing::ValuesIn(AllCases()), TestName);
