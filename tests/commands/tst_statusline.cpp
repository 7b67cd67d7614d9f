// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "support/LessonDriver.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The buttons and menu items by the words that name them on the screen.
const std::vector<std::pair<const char*, Control>> Names {
    { "RESET", Control::Command1 },
    { "ADJUST", Control::Command4 },
    { "SHOOT", Control::Command2 },
    { "QUIT", Control::Command3 },
    { "Problems", Control::Problem },
    { "Solutions", Control::Solution },
    { "Geometry", Control::Geometry },
    { "Initial Velocity", Control::Motion },
    { "Best Angle", Control::BestAngle },
    { "Possible Angles", Control::Angle },
    { "Velocity Diagram", Control::VelocityDiagram },
};

// The text with every character that a regular expression gives a meaning escaped.
std::string Escaped(const std::string& text)
{
    // Each character of this set gets a backslash before it, so a name such as "a.b" would match
    // only a literal dot and not any character.
    static const std::string special = R"(\^$.|?*+()[]{}/-)";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos)
            out += '\\';
        out += c;
    }
    return out;
}

// Returns the controls of Names whose words stand whole in the sentence, in the order of Names and
// each at most once. The \b bounds keep "Problem 1 is worked out" from naming Problems, since the
// s is missing, while "Press SHOOT to fire, or open Solutions." names both Command2 and Solution.
// The match is case-sensitive, so "press ADJUST" counts but "adjust" would not.
std::vector<Control> NamedIn(const std::string& sentence)
{
    std::vector<Control> named;
    for (const auto& [words, control] : Names) {
        const std::regex word("\\b" + Escaped(words) + "\\b");
        if (std::regex_search(sentence, word))
            named.push_back(control);
    }
    return named;
}

using Script = std::vector<std::string>;

// Runs a row's events one after another, as a pupil gives them: those that follow SHOOT come
// one per step of the flight (a token "land" lets it end first), those that follow P while the
// flight waits paused. Right after the last event the status line and the enabled states are
// taken; a flight still running then is resumed and let land.
struct Session {
    // The driver whose hooks Session installs; its status and enabled states are read when the
    // snapshot is taken.
    LessonDriver w;
    Script events;
    // Index of the next event to give; the hooks advance it too, so Run resumes after whatever
    // they gave during a flight.
    std::size_t next = 0;
    // Set by the first Take; later calls leave the snapshot as it was right after the last event.
    bool taken = false;
    std::string status;
    // Enabled states at the snapshot, checked against every control the status line names.
    EnabledStates enabled;
    // True only if the pace was paused and a flight was still running at the snapshot.
    bool paused = false;

    explicit Session(Script script)
        : events(std::move(script))
    {
        // At each flight step the next event is given, unless it is "land", which leaves the
        // flight to run to its end. Once all events are given the snapshot is taken at that step,
        // before the flight lands.
        w.onFlightStep = [this] {
            if (!taken && next < events.size() && events[next] != "land")
                Give(events[next++]);
            else if (next == events.size())
                Take();
        };
        // While the flight waits paused, each call gives one more event. Once none is left, the
        // snapshot is taken and the pause is ended, so the flight can land and the press that
        // started it can return.
        w.onEvents = [this] {
            if (!taken && next < events.size() && events[next] != "land") {
                Give(events[next++]);
                return;
            }
            Take();
            if (w.lesson.Pace().Paused)
                w.Key(PaceKey::Pause);
        };
    }

    // Gives the events the hooks did not give; a "land" reached here has already been let happen,
    // since the flight ended inside the press of SHOOT.
    void Run()
    {
        while (next < events.size()) {
            const std::string event = events[next++];
            if (event != "land")
                Give(event);
        }
        // A script with no flight ends here; after a flight whose hooks already took the snapshot,
        // this call changes nothing.
        Take();
    }

    void Take()
    {
        if (taken)
            return;
        taken = true;
        status = w.display.status;
        enabled = w.display.enabled;
        paused = w.lesson.Pace().Paused && Running(w.lesson.Actions(), LongAction::Flight);
    }

    // Maps each event word to one driver action. "Problem 1" and "Problem 2" press Motion and
    // BestAngle, whose screen words in Names differ from these event words. An unknown word fails
    // the test instead of being skipped.
    void Give(const std::string& event)
    {
        if (event == "RESET")
            w.Press(Control::Command1);
        else if (event == "ADJUST")
            w.Press(Control::Command4);
        else if (event == "SHOOT")
            w.Press(Control::Command2);
        else if (event == "aim at the target") {
            // The rows use these two typed values to aim for a hit, as in "after a hit RESET comes
            // next".
            w.Type(0, "51.19");
            w.Type(1, "24.43");
        } else if (event == "edit")
            w.Type(1, "25");
        else if (event == "drop")
            w.Drop(5000, 2000);
        else if (event == "Geometry")
            w.Press(Control::Geometry);
        else if (event == "Problem 1")
            w.Press(Control::Motion);
        else if (event == "Problem 2")
            w.Press(Control::BestAngle);
        else if (event == "Velocity Diagram")
            w.Press(Control::VelocityDiagram);
        else if (event == "P")
            w.Key(PaceKey::Pause);
        else if (event == "S")
            w.Key(PaceKey::SlowMotion);
        else
            ADD_FAILURE() << "no such event: " << event;
    }
};

// Takes the first script by value, so "aimed + Script { "SHOOT" }" leaves aimed unchanged and each
// derived script is its own copy.
Script operator+(Script first, const Script& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// One expectation: the events to give and a piece of text that the status line must contain after
// them.
struct HintRow {
    const char* name;
    Script events;
    const char* says;
};

} // namespace

// The status line after every event of the enabled-state rules and of the flight's pace: it
// names only buttons and menu items that are enabled at that moment, says "Paused" only while a
// flight is paused, and says what the moment asks for.
TEST(StatusLine, hintsCanBeFollowed)
{
    // Built up step by step, so that "shot" is RESET, ADJUST, SHOOT, land and lets the flight end
    // before any later event.
    const Script aimed { "RESET", "ADJUST" };
    const Script flying = aimed + Script { "SHOOT" };
    const Script pausedFlight = flying + Script { "P" };
    const Script shot = flying + Script { "land" };

    const std::vector<HintRow> rows {
        { "start-up", {}, "Press RESET to begin." },
        { "RESET", { "RESET" }, "press ADJUST" },
        { "ADJUST before Geometry: it comes first", aimed, "choose Geometry first" },
        { "ADJUST with the construction on", aimed + Script { "Geometry", "ADJUST" },
            "Press SHOOT to fire, or open Solutions." },
        { "an edit withdraws SHOOT", aimed + Script { "edit" }, "Press ADJUST" },
        { "an edit before RESET", { "edit" }, "Press RESET to begin." },
        { "SHOOT: the arrow in flight", flying, "in flight: P pauses it, S slows" },
        { "after the shot RESET comes next", shot, "Press RESET to go on." },
        { "after a hit RESET comes next",
            { "RESET", "aim at the target", "ADJUST", "SHOOT", "land" }, "Press RESET to go on." },
        { "an edit after the shot keeps the outcome", shot + Script { "edit" },
            "Missed: the arrow passed" },
        { "Geometry names the five lengths", aimed + Script { "Geometry" },
            "horizontal 48.95 m, vertical 10.75 m, drop 38.20 m, aim line 69.23 m, direct "
            "50.12 m." },
        { "a drop after ADJUST", aimed + Script { "drop" }, "press ADJUST" },
        { "a drop after the shot", shot + Script { "drop" }, "press RESET" },
        { "a drop before RESET", { "drop" }, "press RESET" },
        { "the velocity diagram at start-up", { "Velocity Diagram" }, "Vi = 20.0 m/s" },
        { "the velocity diagram after ADJUST", aimed + Script { "Velocity Diagram" },
            "dv = 9.8 * 2.79 = 27.3 m/s" },
        { "the end of the demonstration", aimed + Script { "Geometry", "Problem 1" },
            "press ADJUST" },
        { "Problem 2 leaves a sentence that holds", aimed + Script { "Geometry", "Problem 2" },
            "Construction:" },
        { "P pauses: the head's time, place and velocity", pausedFlight, "Paused at t = " },
        { "P again resumes", pausedFlight + Script { "P" }, "in flight" },
        { "RESET during a pause", pausedFlight + Script { "RESET" }, "Type an angle and a speed" },
        { "RESET ended the paused flight: P pauses nothing", pausedFlight + Script { "RESET", "P" },
            "Type an angle and a speed" },
        { "a drop during a pause", pausedFlight + Script { "drop" }, "press RESET" },
        { "a drop ended the paused flight: P pauses nothing", pausedFlight + Script { "drop", "P" },
            "press RESET" },
        { "SHOOT during a pause starts a new flight",
            pausedFlight + Script { "RESET", "ADJUST", "SHOOT" }, "in flight" },
        { "Geometry during a pause", pausedFlight + Script { "RESET", "ADJUST", "Geometry" },
            "Construction:" },
        { "the velocity diagram during a pause",
            pausedFlight + Script { "RESET", "Velocity Diagram" }, "Velocity diagram at t = " },
        { "S in flight: slow motion", flying + Script { "S" }, "slow motion" },
        { "S while paused", pausedFlight + Script { "S" }, "Paused in slow motion" },
        { "S after ADJUST", aimed + Script { "S" },
            "Slow motion: flights run at a quarter of real time. Press SHOOT to fire." },
        { "S twice: real time", { "S", "S" }, "Real time" },
    };
    // Each row runs on a fresh Session and driver, so no row's state reaches the next.
    for (const HintRow& row : rows) {
        SCOPED_TRACE(row.name);
        Session session(row.events);
        session.Run();
        const std::string& status = session.status;
        EXPECT_NE(status.find(row.says), std::string::npos) << status;
        // Every button or menu item the sentence names must be enabled at the moment of the
        // snapshot.
        for (Control control : NamedIn(status)) {
            EXPECT_TRUE(session.enabled.Of(control)) << "names a withdrawn control: " << status;
        }
        // The match is case-sensitive: "in flight: P pauses it" does not contain "Paused", so only
        // a sentence that says "Paused" must come with a paused, running flight.
        if (status.find("Paused") != std::string::npos) {
            EXPECT_TRUE(session.paused) << status;
        }
    }
}

// P during the celebration (the flight has ended) pauses nothing, and the outcome stays.
TEST(StatusLine, pauseDuringTheCelebration)
{
    Session session({ "RESET", "aim at the target", "ADJUST" });
    session.Run();
    LessonDriver& w = session.w;
    // Every wait that the driver records during the shot gets a P; the checks below show that
    // these presses leave the pace unpaused and keep the hit's sentence.
    w.onWait = [&w](std::int16_t) { w.Key(PaceKey::Pause); };
    w.Press(Control::Command2);
    EXPECT_TRUE(w.Scene().Hit);
    // Without a wait the hook would never have pressed P, and the checks after this would prove
    // nothing.
    EXPECT_FALSE(w.waits.empty());
    EXPECT_FALSE(w.lesson.Pace().Paused);
    EXPECT_TRUE(w.display.status.starts_with("Hit after")) << w.display.status;
}

// The demonstration's messages are not read after a sentence of the moment before.
TEST(StatusLine, demonstrationToldBeforeItsFirstMessage)
{
    Session session({ "RESET", "ADJUST", "Geometry" });
    session.Run();
    LessonDriver& w = session.w;
    std::string atFirstMessage;
    // Only the status line at the first wait is kept: the sentence in force when the
    // demonstration's first message is shown.
    w.onWait = [&](std::int16_t) {
        if (atFirstMessage.empty())
            atFirstMessage = w.display.status;
    };
    w.Press(Control::Motion);
    EXPECT_EQ(atFirstMessage, "Problem 1 is worked out step by step at the top of the picture.");
    EXPECT_EQ(w.display.status, "To try the speed V, type it in the speed field and press ADJUST.");
}
