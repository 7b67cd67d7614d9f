// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/StatusLine.h"

#include "scene/InstrumentText.h"
#include "scene/SolutionMath.h"
#include "scene/StatusText.h"

namespace {

std::string NextStepOf(const EnabledStates& e)
{
    // Before the first RESET the states are those of start-up.
    return NextStep(e.Command2, e.Command4, !(e == AtStartUp()));
}

// A flight running now (not its celebration, which comes after its last step).
bool Flying(MainView& v)
{
    return Running(v.Actions(), LongAction::Flight) && !v.Pace().Celebrating;
}

std::string FlightSentence(MainView& v, const SceneState* s)
{
    const FlightPace& pace = v.Pace();
    if (pace.Paused && s && s->Measure.Vectors)
        return PausedVectorsText(ReadHead(*s), HeadComponents(*s), pace.Slow);
    if (pace.Paused && s)
        return PausedHeadText(ReadHead(*s), pace.Slow);
    return pace.Paused ? StatusPaused(pace.Slow) : StatusInFlight(pace.Slow);
}

} // namespace

std::string StatusOf(Moment moment, MainView& v, const SceneState* s, const FlightProgress* flight)
{
    const EnabledStates e = v.Enabled();
    switch (moment) {
    case Moment::StartUp:
        return StatusAtStart();
    case Moment::Reset:
        return StatusAfterReset();
    case Moment::Adjust:
        return StatusAfterAdjust(v.AngleText(), v.SpeedText(), e.Motion);
    case Moment::Edit:
        if (e.Command4)
            return StatusAfterEdit();
        break;
    case Moment::Drop:
        return StatusAfterDrop(e.Command4);
    case Moment::Flight:
        return FlightSentence(v, s);
    case Moment::Landed:
        // The flight's end withdraws SHOOT, whatever was done meanwhile.
        if (s && flight)
            return StatusAfterFlight(*s, *flight, NextStepOf(AfterFlight(e)));
        break;
    case Moment::PaceChanged:
        if (Flying(v))
            return FlightSentence(v, s);
        return StatusPace(v.Pace().Slow, NextStepOf(e));
    case Moment::Geometry:
        if (s)
            return StatusGeometry(*s);
        break;
    case Moment::Demonstration:
        return StatusDemonstration();
    case Moment::DemonstrationEnd:
        // With no speed worked out there is nothing to try.
        if (s && WorkOutMotion(*s).NoAnswer.empty())
            return StatusAfterDemonstration(e.Command4, NextStepOf(e));
        break;
    case Moment::VelocityDiagram:
        if (s) {
            const VelocityDiagram d = WorkOutVelocityDiagram(*s);
            if (d.NoAnswer.empty())
                return d.Sentence;
        }
        break;
    }
    return NextStepOf(e);
}

void TellStatus(MainView& v, Moment moment, const SceneState* s, const FlightProgress* flight)
{
    v.SetStatus(StatusOf(moment, v, s, flight));
}
