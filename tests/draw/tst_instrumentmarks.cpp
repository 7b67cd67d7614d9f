// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
//
// The marks of a trail kept on the canvas, through the program's own commands on a recording
// canvas: their numbers in the language's writing, each whole on the canvas and clear of the
// trail's dots, the target's disc and the other marks.
#include "draw/InstrumentDrawing.h"
#include "draw/Palette.h"
#include "scene/Catalogue.h"
#include "scene/LabelPlacement.h"
#include "support/StartState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The main window with trails kept, in a language, put back to English at the end.
struct KeepingWindow : StartedWindow {
    explicit KeepingWindow(const char* language = "en")
    {
        SetLanguage(language);
        Switch(LessonEvent::Kind::KeepTrails, true);
    }
    ~KeepingWindow() { SetLanguage("en"); }

    // The text calls of the last picture (from its last clear on) in this colour.
    std::vector<DrawCall> Texts(Rgb colour) const
    {
        const auto clear = std::find_if(canvas.calls.rbegin(), canvas.calls.rend(),
            [](const DrawCall& c) { return c.What == DrawCall::Op::Clear; });
        std::vector<DrawCall> out;
        std::copy_if(
            clear.base(), canvas.calls.end(), std::back_inserter(out), [colour](const DrawCall& c) {
                return c.What == DrawCall::Op::Text && c.Colour == colour;
            });
        return out;
    }
};

std::vector<std::string> Strings(const std::vector<DrawCall>& texts)
{
    std::vector<std::string> out;
    for (const DrawCall& c : texts)
        out.push_back(c.Words.Text());
    return out;
}

// The room a text call takes on the canvas, by the bound the placement goes by.
struct Box {
    float Left, Right, Bottom, Top;
};

Box BoxOf(const DrawCall& c)
{
    const TextRoom room = TextBound(c.Words.Text(), c.Args[2]);
    float left = c.Args[0];
    if (c.Align == TextAlign::Centre)
        left -= room.Width / 2;
    else if (c.Align == TextAlign::Right)
        left -= room.Width;
    return { left, left + room.Width, c.Args[1] - room.Descent, c.Args[1] + room.Ascent };
}

bool Covers(const Box& b, float x, float y, float radius)
{
    const float dx = x - std::clamp(x, b.Left, b.Right);
    const float dy = y - std::clamp(y, b.Bottom, b.Top);
    return dx * dx + dy * dy < radius * radius;
}

} // namespace

// The apex's height and the end's distance of the default shot, with the language's decimal
// sign; the shot's number over its apex.
struct LanguageRow {
    const char* name;
    const char* language;
    std::vector<std::string> marks;
};

const std::vector<LanguageRow> languageRows {
    { "German writes commas", "de", { "1", "21,45 m", "61,11 m" } },
    { "French too", "fr", { "1", "21,45 m", "61,11 m" } },
    { "Spanish too", "es", { "1", "21,45 m", "61,11 m" } },
    { "English writes points", "en", { "1", "21.45 m", "61.11 m" } },
};

TEST(InstrumentMarks, measuresInTheLanguage)
{
    for (const LanguageRow& row : languageRows) {
        SCOPED_TRACE(row.name);
        KeepingWindow w(row.language);
        w.Shoot("45", "20");
        const std::vector<DrawCall> marks = w.Texts(Black);
        EXPECT_EQ(Strings(marks), row.marks);
        for (const DrawCall& c : marks) {
            EXPECT_EQ(c.Words.Family(), std::string(MarkFamily));
            EXPECT_EQ(c.Args[2], MarkTextSize);
        }
    }
}

// Once the trail is kept (RESET), it keeps only its number, faint; the next flight's marks
// come with its own.
TEST(InstrumentMarks, keptTrailKeepsItsNumber)
{
    KeepingWindow w("de");
    w.Shoot("45", "20");
    w.Shoot("80", "21");
    EXPECT_EQ(Strings(w.Texts(KeptTrailColour)), std::vector<std::string> { "1" });
    EXPECT_EQ(Strings(w.Texts(Black)), (std::vector<std::string> { "2", "33,07 m", "28,23 m" }));
}

// Every mark of the latest flight stands whole on the canvas, over none of its dots, off the
// target's disc and off the other marks, whatever the flight's shape and wherever it ended.
struct FlightRow {
    const char* name;
    const char* angle;
    const char* speed;
};

const std::vector<FlightRow> flightRows {
    { "the default shot: a wide arch", "45", "20" },
    { "steep: a narrow arch", "80", "21" },
    { "flat and fast: out at the right edge", "20", "35" },
    { "a hit: the end on the target", "51.19", "24.43" },
    { "backwards: out at the left edge", "135", "25" },
    { "barely launched: the marks on the archer", "45", "0.5" },
};

TEST(InstrumentMarks, wholeAndClear)
{
    for (const FlightRow& row : flightRows) {
        SCOPED_TRACE(row.name);
        KeepingWindow w;
        w.Shoot(row.angle, row.speed);
        const std::vector<DrawCall> marks = w.Texts(Black);
        ASSERT_EQ(marks.size(), 3U);
        const FlightTrail& trail = w.Scene().Measure.Current;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            SCOPED_TRACE(marks[i].Words.Text());
            const Box b = BoxOf(marks[i]);
            EXPECT_GE(b.Left, 0);
            EXPECT_LE(b.Right, w.Scene().CanvasWidth);
            EXPECT_GE(b.Bottom, 0);
            EXPECT_LE(b.Top, w.Scene().CanvasHeight);
            EXPECT_FALSE(Covers(b, w.Scene().TargetX, w.Scene().TargetY, TargetRadius));
            // A dot is a pixel: 15 units around its place.
            for (const TrailDot& d : trail.Dots)
                EXPECT_FALSE(Covers(b, d.X, d.Y, 15)) << "over the dot at " << d.X << " " << d.Y;
            for (std::size_t k = 0; k < i; ++k) {
                const Box o = BoxOf(marks[k]);
                EXPECT_FALSE(
                    b.Left < o.Right && o.Left < b.Right && b.Bottom < o.Top && o.Bottom < b.Top)
                    << "over " << marks[k].Words.Text();
            }
        }
    }
}
