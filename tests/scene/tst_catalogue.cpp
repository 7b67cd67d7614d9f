// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"
#include "scene/Flight.h"
#include "scene/InstrumentText.h"
#include "scene/Messages.h"
#include "scene/Readouts.h"
#include "scene/StatusText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

// The catalogue: every language complete with the same placeholders, the language chosen from
// the command line and the session, and the numbers written with the language's sign.

namespace {

// Puts a language in force for one test and English back after it.
struct InLanguage {
    // Sets the language for as long as the object lives; the destructor puts English back, so
    // later tests start in English.
    explicit InLanguage(std::string_view code) { SetLanguage(code); }
    ~InLanguage() { SetLanguage("en"); }
    // A copy's destructor would switch the language back to English early, so copying is
    // forbidden.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// The sentence after a flight that passed 1.50 m under the target and was still in the air at
// 50.00 m after 0.30 s, its highest point 10.00 m up.
std::string StillFlyingBelow()
{
    SceneState s;
    // At 0.5 m per unit, PassedAbove −3 becomes 1.50 m below the target, HighestY 20 becomes a top
    // of 10.00 m, and HeadX 100 becomes 50.00 m.
    s.MetresPerUnit = 0.5f;
    s.CanvasWidth = 300;
    s.TimeStep = 0.15f;
    s.StepCount = 20;
    s.HeadX = 100;
    s.HeadY = 10;
    FlightProgress progress;
    progress.PassedTarget = true;
    progress.PassedAbove = -3;
    progress.HighestY = 20;
    return StatusAfterFlight(s, progress, "Weiter.");
}

} // namespace

TEST(Catalogue, EveryLanguageTranslatesEveryMessageWithItsPlaceholders)
{
    const std::vector<std::string> languages = Languages();
    // Each of these five must be among the offered languages, whatever else is offered.
    for (const char* code : { "de", "fr", "es", "it", "pt_BR" })
        EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end()) << code;
    for (const std::string& language : languages) {
        // English is the source text, so there is nothing to compare it with.
        if (language == "en")
            continue;
        SCOPED_TRACE(language);
        for (const Message& message : AllMessages()) {
            SCOPED_TRACE(message.Id);
            const std::string translation = TranslationOf(language, message);
            EXPECT_FALSE(translation.empty());
            // PlaceholdersOf returns each placeholder once, in sorted order. A translation may
            // reorder or repeat placeholders, but it may not drop or add one.
            EXPECT_EQ(PlaceholdersOf(translation), PlaceholdersOf(message.English));
        }
    }
}

TEST(Catalogue, IdentifiersAreUnique)
{
    std::vector<std::string_view> ids;
    for (const Message& message : AllMessages())
        ids.push_back(message.Id);
    std::sort(ids.begin(), ids.end());
    // After sorting, any duplicate identifier would sit next to its twin, and adjacent_find would
    // find it.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

struct ChoiceRow {
    const char* name;
    // The five sources, in the order the rows fill them, are the --lang option, LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG. Earlier ones win, and an empty one is skipped.
    LanguageSources sources;
    std::string chosen;
};

// The country, the encoding and any @ modifier are dropped unless the country has a catalogue of
// its own, as pt_BR does. Case does not matter, and a hyphen counts as an underscore. LANGUAGE is
// tried item by item: for "nl_NL:sv:fr:de", nl and sv have no catalogue, so fr is chosen. If no
// item has a catalogue, the locale variables decide. A "C" locale and an unknown --lang give
// English and stop the search.
const std::vector<ChoiceRow> choiceRows {
    { "nothing set: English", { {}, {}, {}, {}, {} }, "en" },
    { "LANG alone", { {}, {}, {}, {}, "de_DE.UTF-8" }, "de" },
    { "a country without a catalogue of its own", { {}, {}, {}, {}, "de_AT.UTF-8@euro" }, "de" },
    { "LC_MESSAGES before LANG", { {}, {}, {}, "es_ES.UTF-8", "de_DE.UTF-8" }, "es" },
    { "LC_ALL before LC_MESSAGES", { {}, {}, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE" }, "fr" },
    { "LANGUAGE before LC_ALL", { {}, "es", "fr_FR.UTF-8", {}, {} }, "es" },
    { "LANGUAGE's first language with a catalogue", { {}, "nl_NL:sv:fr:de", {}, {}, {} }, "fr" },
    { "LANGUAGE without any: the locale", { {}, "nl_NL:sv", {}, {}, "de_DE.UTF-8" }, "de" },
    { "a catalogue for a language of one country", { {}, {}, {}, {}, "pt_BR.UTF-8" }, "pt_BR" },
    { "the C locale: English", { {}, {}, "C", {}, "de_DE.UTF-8" }, "en" },
    { "a language without a catalogue: English", { {}, {}, {}, {}, "ja_JP.UTF-8" }, "en" },
    { "--lang over every variable", { "fr", "de", "es_ES", "de_DE", "de_DE" }, "fr" },
    { "--lang as a browser writes it", { "es-MX", {}, {}, {}, {} }, "es" },
    { "--lang as a browser writes a country's own", { "pt-br", {}, {}, {}, {} }, "pt_BR" },
    { "Portuguese of Portugal: Brazil's rather than English", { {}, {}, {}, {}, "pt_PT.UTF-8" },
        "pt_BR" },
    { "Chinese without a country: the Simplified", { "zh", {}, {}, {}, {} }, "zh_CN" },
    { "--lang without a catalogue: English", { "xx", "de", {}, {}, {} }, "en" },
    { "--lang en over a German session", { "en", "de", {}, {}, "de_DE.UTF-8" }, "en" },
    { "--lang in capitals", { "DE", {}, {}, {}, {} }, "de" },
    { "--lang with a country in small letters", { "de-at", {}, {}, {}, {} }, "de" },
    { "a locale with its country in small letters", { {}, {}, {}, {}, "fr_ca.utf-8" }, "fr" },
    { "LANGUAGE in capitals", { {}, "XX:ES", {}, {}, "de_DE.UTF-8" }, "es" },
};

TEST(Catalogue, LanguageIsChosenFromTheOptionThenTheSession)
{
    for (const ChoiceRow& row : choiceRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChooseLanguage(row.sources), row.chosen);
    }
}

TEST(Catalogue, LanguageWithoutCatalogueSpeaksEnglish)
{
    // A code with no catalogue gives English, and numbers keep the period.
    const InLanguage unknown("xx_YY.UTF-8");
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(StatusAtStart(), "Press RESET to begin.");
    EXPECT_EQ(Decimal("3.54"), "3.54");
}

TEST(Catalogue, PlaceholdersAreFilledInAnyOrderAndAMissingOneStays)
{
    const Message twice { "test.order", "{2} before {1}, {3} stays" };
    // Placeholders are numbered from 1. {3} has no argument, so it is left as written.
    EXPECT_EQ(Say(twice, { "one", "two" }), "two before one, {3} stays");
    // What msgfmt lets a translation with python-brace-format write: an order of its own, a
    // placeholder twice, a brace written twice for one brace.
    const Message repeated { "test.repeated", "{{{1}}} is {2}; {1} again}}" };
    // A doubled brace writes one brace, so "{{{1}}}" gives a literal brace, then x, then a literal
    // brace.
    EXPECT_EQ(Say(repeated, { "x", "5 m" }), "{x} is 5 m; x again}");
    EXPECT_EQ(PlaceholdersOf("{2} and {1} and {2}"), (std::vector<std::string> { "{1}", "{2}" }));
    // "{{1}}" is an escaped brace around a 1, not a placeholder.
    EXPECT_EQ(PlaceholdersOf("{{1}} is no placeholder, {{{2}}} is"),
        (std::vector<std::string> { "{2}" }));
}

struct GermanRow {
    const char* name;
    std::string shown;
    std::string expected;
};

TEST(Catalogue, GermanSentencesAndReadoutsUseTheComma)
{
    const InLanguage german("de");
    SceneState s;
    s.MetresPerUnit = 0.01f;
    s.HeadX = 1105;
    s.HeadY = 1125;
    // The head read-out is 1105·0.01 = 11.05. The pointer gives 59.25 and −0.25, and halves round
    // away from zero to 59,3 and −0,3. The adjusted angle field is quoted with a comma and read as
    // 2.5 despite the trailing x.
    const std::vector<GermanRow> rows {
        { "start", StatusAtStart(), "Drücke NEU, um zu beginnen." },
        { "read-out of the head", HeadReadout(s), "11,05  11,25" },
        { "pointer, halfway rounded up as before", PointerReadout(s, 5925.0f, -25.0f),
            "( 59,3 ; -0,3 )" },
        { "a field quoted with the sign it shows", StatusAfterAdjust("2.5x", "20", true),
            "Die Eingabe „2,5x“ im Winkelfeld gilt als 2,5 Grad. "
            "Drücke SCHIESSEN, um den Pfeil abzuschießen, oder öffne Lösungen." },
        { "a number without decimals", Decimal("61"), "61" },
        { "a missed shot's sentence in the language's order", StillFlyingBelow(),
            "Daneben: Der Pfeil flog 1,50 m unter dem Ziel vorbei und war nach 0,30 s bei 50,00 m "
            "noch in der Luft. Scheitelhöhe: 10,00 m. Weiter." },
    };
    for (const GermanRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.shown, row.expected);
    }
}

TEST(Catalogue, GermanShotTableCommasOnScreenAndClipboardPeriodsInTheFile)
{
    const InLanguage german("de");
    ShotRow row;
    row.Number = 1;
    row.Angle = 45;
    row.Speed = 20;
    row.TargetX = 60;
    row.TargetY = 22;
    row.Time = 3.54;
    row.Highest = 21.45;
    row.How = Outcome::Below;
    row.By = 20.5;
    row.EndX = 61.11;
    row.EndY = -0.09;
    const std::vector<std::string> cells = ShotCells(row);
    // Gravity is set only after the screen cells were taken, so cell 10 still shows the row's
    // default of 9,80, while the clipboard and the file show 3,71.
    row.Gravity = 3.71;
    ASSERT_EQ(cells.size(), 12U);
    EXPECT_EQ(cells[5], "3,54");
    EXPECT_EQ(cells[7], "20,50 m unter dem Ziel vorbei");
    EXPECT_EQ(cells[10], "9,80");
    EXPECT_EQ(cells[11], "aus");
    // The clipboard text uses tabs, German headers and decimal commas, and ends each line with
    // "\n".
    const std::string clipboard = ShotTableText({ row }, TableFormat::Tabs);
    EXPECT_EQ(clipboard.substr(0, clipboard.find('\t')), "Schuss");
    EXPECT_NE(clipboard.find("\t61,11\t-0,09\t3,71\taus\n"), std::string::npos) << clipboard;
    // The file keeps periods and ends each line with CR LF. The outcome text holds the comma of
    // 20,50, so it is written in quotes.
    const std::string csv = ShotTableText({ row }, TableFormat::Csv);
    EXPECT_NE(csv.find(",61.11,-0.09,3.71,aus\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"20,50 m unter dem Ziel vorbei\""), std::string::npos) << csv;
}

// A menu's caption in a sentence: the Alt mark goes, whichever way the language writes it.
TEST(Catalogue, CaptionsLoseTheirAltMarkInSentences)
{
    struct Case {
        const char* name;
        std::string caption, named;
    };
    // The mark goes whether it is a bare ampersand or a parenthesised "(&M)" after a non-Latin
    // caption. When the ampersand is followed by digits, only the ampersand goes and the
    // parentheses stay.
    for (const Case& c : {
             Case { "an ampersand before a letter", "&Moon (1.62 m/s²)", "Moon (1.62 m/s²)" },
             Case { "within a word", "M&ars (3.71 m/s²)", "Mars (3.71 m/s²)" },
             Case { "a Latin letter after Chinese", "月球(&M)（1.62 m/s²）", "月球（1.62 m/s²）" },
             Case { "a Latin letter after Arabic", "القمر(&M) (1.62 m/s²)", "القمر (1.62 m/s²)" },
             Case { "no mark", "Gravity", "Gravity" },
             Case { "a parenthesis that is no mark", "(&12)", "(12)" },
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithoutAltMark(c.caption), c.named);
    }
}

// The languages whose windows are mirrored.
TEST(Catalogue, RightToLeftLanguages)
{
    EXPECT_TRUE(WritesRightToLeft("ar"));
    // A country after the language does not change the direction.
    EXPECT_TRUE(WritesRightToLeft("ar_EG"));
    EXPECT_TRUE(WritesRightToLeft("he"));
    EXPECT_FALSE(WritesRightToLeft("en"));
    EXPECT_FALSE(WritesRightToLeft("zh_CN"));
    // The code is compared as a whole language, not by its first letters, so "arn" is not taken
    // for "ar".
    EXPECT_FALSE(WritesRightToLeft("arn")); // Mapudungun, written left to right
}
