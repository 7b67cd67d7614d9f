#include "solutions/Solutions.h"

#include "scene/Aim.h"
#include "scene/SolutionMath.h"

#include <cstdint>
#include <string>

namespace {

constexpr Rgb DotRed { 255, 0, 0 };
constexpr std::int16_t DotPause = 20;
constexpr std::int16_t StopPause = 2000;
constexpr std::int16_t ResultPause = 4000;

// One dot of the demonstration and its pause; a dot that is not a number is left out.
void DotAndPause(Canvas& canvas, SolutionWindow& w, float x, float y)
{
    if (AllFinite({ x, y }))
        canvas.SetPoint(x, y, DotRed);
    w.WaitMs(DotPause);
}

// Without gravity the arrow moves uniformly along the aim line to the aim point. The head is
// read anew for each dot: a command given during the pauses may have moved it.
void UniformMotion(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dx = MotionStep(s.HeadX, s.AimX);
    const float dy = MotionStep(s.HeadY, s.AimY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i)
        DotAndPause(canvas, w, MotionDot(s.HeadX, i, dx), MotionDot(s.HeadY, i, dy));
}

// Stopped at the aim point, the arrow falls straight down to the target centre.
void FreeFall(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    const float dz = MotionStep(s.AimY, s.TargetY);
    for (std::int16_t i = 0; i <= MotionSteps; ++i)
        DotAndPause(canvas, w, s.TargetX, MotionDot(s.AimY, i, dz));
}

} // namespace

void DemonstrateLaunchSpeed(Canvas& canvas, SceneState& s, SolutionWindow& w)
{
    UpdateAimPoint(s);
    if (const MotionAnswer before = WorkOutMotion(s); !before.NoAnswer.empty()) {
        w.ShowMessage(true);
        w.SetMessage(std::string(before.NoAnswer));
        return;
    }
    w.SetBusyPointer(true);
    w.ShowMessage(true);
    w.SetMessage(std::string(MotionGravityOff));
    canvas.PenWidth = 2;
    UniformMotion(canvas, s, w);
    w.SetMessage(std::string(MotionStopArrow));
    w.WaitMs(StopPause);
    w.SetMessage(std::string(MotionFreeFall));
    FreeFall(canvas, s, w);
    canvas.PenWidth = 1;

    // The lengths as they stand now: a command given meanwhile may have changed them.
    const MotionAnswer answer = WorkOutMotion(s);
    if (answer.NoAnswer.empty()) {
        w.SetMessage(answer.FallMessage);
        w.WaitMs(ResultPause);
        w.SetMessage(answer.SpeedMessage);
    } else {
        w.SetMessage(std::string(answer.NoAnswer));
    }
    w.SetBusyPointer(false);
}
