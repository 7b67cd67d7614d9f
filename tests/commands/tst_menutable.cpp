// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "commands/ControlTable.h"
#include "commands/MenuTable.h"
#include "scene/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

// The menus and the keys list that both front ends build: in every language and on each front
// end, every menu of the bar has an Alt letter of its own, no two keys choose two things, and
// the keys list names only keys there are and every key there is. Each check is shown to find
// its fault on a small broken table first.

namespace {

constexpr FrontEnd Ends[] { FrontEnd::Desktop, FrontEnd::Page };
// The test suite's pseudo-language (built with the tests): every letter accented.
constexpr std::string_view PseudoLanguage = "qps";

const char* NameOf(FrontEnd end)
{
    return end == FrontEnd::Desktop ? "desktop" : "page";
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A key as one text whatever the order of its modifiers: "Shift+Ctrl+c" is "CTRL+SHIFT+C".
std::string Chord(std::string_view text)
{
    static const std::vector<std::string> order { "CTRL", "ALT", "SHIFT", "META" };
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t plus = text.find('+', from + 1);
        parts.push_back(Upper(std::string(text.substr(from, plus - from))));
        if (plus == std::string_view::npos)
            break;
        from = plus + 1;
    }
    const auto rank = [](const std::string& p) {
        return std::find(order.begin(), order.end(), p) - order.begin();
    };
    std::stable_sort(parts.begin(), parts.end() - 1,
        [&rank](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    std::string chord;
    for (const std::string& p : parts)
        chord += (chord.empty() ? "" : "+") + p;
    return chord;
}

std::vector<const MenuSpec*> MenuBar(std::span<const MenuSpec> table, FrontEnd end)
{
    std::vector<const MenuSpec*> bar;
    for (const MenuSpec& row : table) {
        if (!row.Menu && Builds(row.Where, end))
            bar.push_back(&row);
    }
    return bar;
}

const MenuSpec* Find(std::span<const MenuSpec> table, MenuItem item)
{
    const auto row = std::find_if(
        table.begin(), table.end(), [item](const MenuSpec& r) { return r.Id == item; });
    return row == table.end() ? nullptr : &*row;
}

// A shortcut as the menus write it beside an item, with the modifiers in the words of the
// language in force: "Ctrl+Shift+C" is "Strg+Umschalt+C" in German.
std::string AsTheMenusWriteIt(std::string_view shortcut)
{
    std::string written;
    for (std::size_t from = 0;;) {
        // "Ctrl++": the key after the last modifier may be the plus itself.
        const std::size_t plus = shortcut.find('+', from + 1);
        const std::string_view part = shortcut.substr(from, plus - from);
        if (plus != std::string_view::npos && part == "Ctrl")
            written += Say(Msg::ModifierCtrl);
        else if (plus != std::string_view::npos && part == "Shift")
            written += Say(Msg::ModifierShift);
        else
            written += part;
        if (plus == std::string_view::npos)
            break;
        written += '+';
        from = plus + 1;
    }
    return written;
}

// The key that a named key of the keys list stands for, in the language in force; empty when
// the table has no such key.
std::string KeyOf(std::span<const MenuSpec> table, NamedKey named)
{
    const MenuSpec* row = Find(table, named.Item);
    if (!row)
        return {};
    if (named.How == NamedKey::Kind::Shortcut)
        return AsTheMenusWriteIt(row->Shortcut);
    const std::optional<std::string> letter
        = row->Menu ? std::nullopt : AltLetterOf(CaptionOf(*row));
    return letter ? "Alt+" + Upper(*letter) : std::string();
}

// Each menu of the bar has an Alt letter, and no two share one.
std::vector<std::string> AltLetterFaults(std::span<const MenuSpec> table, FrontEnd end)
{
    std::vector<std::string> faults;
    std::map<std::string, std::string> taken;
    for (const MenuSpec* row : MenuBar(table, end)) {
        const std::optional<std::string> letter = AltLetterOf(CaptionOf(*row));
        if (!letter) {
            faults.push_back(std::string(row->Name) + " has no Alt letter");
        } else if (const auto [at, fresh] = taken.emplace(*letter, row->Name); !fresh) {
            faults.push_back(row->Name + (" shares Alt+" + *letter) + " with " + at->second);
        }
    }
    return faults;
}

// The menus' Alt letters and the items' shortcuts choose one thing each; a shortcut holds Ctrl
// or Alt or is a function key, as a plain letter would be typed into a field.
std::vector<std::string> ShortcutFaults(std::span<const MenuSpec> table, FrontEnd end)
{
    std::vector<std::string> faults;
    std::map<std::string, std::string> taken;
    const auto take = [&](const std::string& chord, const char* name) {
        if (const auto [at, fresh] = taken.emplace(Chord(chord), name); !fresh)
            faults.push_back(name + (" and " + at->second) + " both take " + chord);
    };
    for (const MenuSpec* row : MenuBar(table, end)) {
        if (const std::optional<std::string> letter = AltLetterOf(CaptionOf(*row)))
            take("Alt+" + *letter, row->Name);
    }
    for (const MenuSpec& row : table) {
        if (row.Shortcut.empty() || !Builds(row.Where, end))
            continue;
        const std::string chord = Chord(row.Shortcut);
        const bool functionKey = chord.size() >= 2 && chord[0] == 'F'
            && std::isdigit(static_cast<unsigned char>(chord[1]));
        if (!functionKey && chord.find("CTRL+") != 0 && chord.find("ALT+") != 0)
            faults.push_back(std::string(row.Name) + "'s " + std::string(row.Shortcut)
                + " is a key that typing takes");
        take(std::string(row.Shortcut), row.Name);
    }
    return faults;
}

// Every key a row names is there wherever the row is shown, and the row's text says it as the
// menus do (an Alt letter, a shortcut with the language's own modifiers); every Alt letter and
// shortcut there is has a row that names it.
std::vector<std::string> KeysListFaults(
    std::span<const MenuSpec> table, std::span<const KeyRow> keys, FrontEnd end)
{
    std::vector<std::string> faults;
    std::set<std::pair<NamedKey::Kind, MenuItem>> named;
    for (const KeyRow& row : keys) {
        if (!Builds(row.Where, end))
            continue;
        const std::string said = Say(row.Key);
        for (const std::optional<NamedKey>& key : row.Names) {
            if (!key)
                continue;
            named.emplace(key->How, key->Item);
            const MenuSpec* item = Find(table, key->Item);
            const std::string chord = KeyOf(table, *key);
            if (!item || !Builds(item->Where, end) || chord.empty()) {
                faults.push_back("\"" + said + "\" names a key the " + NameOf(end) + " lacks");
                continue;
            }
            // Not in the tests' made-up language, which accents every letter, the key's too.
            if (CurrentLanguage() != PseudoLanguage && said.find(chord) == std::string::npos)
                faults.push_back("\"" + said + "\" does not say " + chord);
        }
    }
    for (const MenuSpec& row : table) {
        if (!Builds(row.Where, end))
            continue;
        if (!row.Menu && !named.contains({ NamedKey::Kind::AltLetter, row.Id }))
            faults.push_back(std::string("no row names the Alt letter of ") + row.Name);
        if (!row.Shortcut.empty() && !named.contains({ NamedKey::Kind::Shortcut, row.Id }))
            faults.push_back(std::string("no row names ") + std::string(row.Shortcut));
    }
    return faults;
}

// The checks run in every language with a catalogue; English is in force again afterwards.
class MenuTableTest : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage("en"); }

    template <typename Check> void ExpectNoFaultsAnywhere(Check check)
    {
        for (const std::string& language : Languages()) {
            SetLanguage(language);
            for (FrontEnd end : Ends) {
                for (const std::string& fault : check(end))
                    ADD_FAILURE() << language << ", " << NameOf(end) << ": " << fault;
            }
        }
    }
};

constexpr Message Caption(std::string_view english)
{
    return { "test.only", english };
}

} // namespace

TEST_F(MenuTableTest, everyMenuOfTheBarHasAnAltLetterOfItsOwn)
{
    const MenuSpec broken[] {
        { MenuItem::View, "View", Caption("&View"), {} },
        { MenuItem::Help, "Help", Caption("&Vademecum"), {} },
        { MenuItem::Shots, "Shots", Caption("Shots"), {} },
        { MenuItem::About, "About", Caption("Page &only"), {}, {}, false, false, BuiltOn::Page },
    };
    EXPECT_EQ(AltLetterFaults(broken, FrontEnd::Desktop),
        (std::vector<std::string> { "Help shares Alt+v with View", "Shots has no Alt letter" }));

    ExpectNoFaultsAnywhere([](FrontEnd end) { return AltLetterFaults(MenuTable(), end); });
}

TEST_F(MenuTableTest, noTwoKeysChooseTwoThings)
{
    const MenuSpec broken[] {
        { MenuItem::View, "View", Caption("&View"), {} },
        { MenuItem::SavePicture, "SavePicture", Caption("Save"), MenuItem::View, "Ctrl+Shift+S" },
        { MenuItem::CopyPicture, "CopyPicture", Caption("Copy"), MenuItem::View, "Shift+Ctrl+s" },
        { MenuItem::Grid, "Grid", Caption("Grid"), MenuItem::View, "Alt+V" },
        { MenuItem::Shots, "Shots", Caption("Shots"), MenuItem::View, "P" },
        { MenuItem::Keys, "Keys", Caption("Keys"), MenuItem::View, "F1", false, false,
            BuiltOn::Desktop },
        { MenuItem::About, "About", Caption("About"), MenuItem::View, "F1", false, false,
            BuiltOn::Page },
    };
    EXPECT_EQ(ShortcutFaults(broken, FrontEnd::Desktop),
        (std::vector<std::string> { "CopyPicture and SavePicture both take Shift+Ctrl+s",
            "Grid and View both take Alt+V", "Shots's P is a key that typing takes" }));

    ExpectNoFaultsAnywhere([](FrontEnd end) { return ShortcutFaults(MenuTable(), end); });
}

TEST_F(MenuTableTest, theKeysListNamesEveryKeyThereIsAndNoOther)
{
    const MenuSpec menus[] {
        { MenuItem::View, "View", Caption("&View"), {} },
        { MenuItem::FullScreen, "FullScreen", Caption("Full"), MenuItem::View, "F11", true, false,
            BuiltOn::Desktop },
        { MenuItem::SavePicture, "SavePicture", Caption("Save"), MenuItem::View, "Ctrl+S" },
    };
    const KeyRow broken[] {
        // Alt+W is not View's letter; F11 is the desktop's alone; Ctrl+S has no row.
        { Caption("Alt+W"), Caption("Opens View."), BuiltOn::Both,
            { NamedKey { NamedKey::Kind::AltLetter, MenuItem::View } } },
        { Caption("F11"), Caption("Full screen."), BuiltOn::Both,
            { NamedKey { NamedKey::Kind::Shortcut, MenuItem::FullScreen } } },
    };
    EXPECT_EQ(KeysListFaults(menus, broken, FrontEnd::Page),
        (std::vector<std::string> { "\"Alt+W\" does not say Alt+V",
            "\"F11\" names a key the page lacks", "no row names Ctrl+S" }));
    EXPECT_EQ(KeysListFaults(menus, broken, FrontEnd::Desktop),
        (std::vector<std::string> { "\"Alt+W\" does not say Alt+V", "no row names Ctrl+S" }));
    // A row that keeps the English modifier where the menus write the language's own.
    const KeyRow english[] {
        { Caption("Alt+V"), Caption("Opens View."), BuiltOn::Both,
            { NamedKey { NamedKey::Kind::AltLetter, MenuItem::View } } },
        { Caption("F11"), Caption("Full screen."), BuiltOn::Desktop,
            { NamedKey { NamedKey::Kind::Shortcut, MenuItem::FullScreen } } },
        { Caption("Ctrl+S"), Caption("Saves."), BuiltOn::Both,
            { NamedKey { NamedKey::Kind::Shortcut, MenuItem::SavePicture } } },
    };
    EXPECT_TRUE(KeysListFaults(menus, english, FrontEnd::Desktop).empty());
    SetLanguage("de");
    EXPECT_EQ(KeysListFaults(menus, english, FrontEnd::Desktop),
        (std::vector<std::string> { "\"Ctrl+S\" does not say Strg+S" }));

    ExpectNoFaultsAnywhere(
        [](FrontEnd end) { return KeysListFaults(MenuTable(), KeysList(), end); });
}

TEST(MenuTable, itemsFollowTheirMenusAndTheLayoutsMenusAreTheControlTables)
{
    std::set<std::string> names;
    std::set<MenuItem> menus;
    bool layoutOver = false;
    for (const MenuSpec& row : MenuTable()) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(names.insert(row.Name).second) << "a second row of this name";
        EXPECT_EQ(&SpecOf(row.Id), &row);
        if (row.Menu) {
            EXPECT_TRUE(menus.contains(*row.Menu)) << "its menu comes before it";
            for (FrontEnd end : Ends) {
                if (Builds(row.Where, end)) {
                    EXPECT_TRUE(Builds(SpecOf(*row.Menu).Where, end)) << NameOf(end);
                }
            }
        } else {
            menus.insert(row.Id);
            EXPECT_FALSE(row.Checkable || !row.Shortcut.empty());
        }
        // The layout's menus stand first on the bar, each its control table row.
        if (row.Layout) {
            EXPECT_FALSE(layoutOver);
            const ControlSpec& control = SpecOf(*row.Layout);
            EXPECT_STREQ(control.Name, row.Name);
            EXPECT_TRUE(control.Kind == ControlKind::Menu || control.Kind == ControlKind::MenuItem);
            EXPECT_EQ(CaptionOf(row), CaptionOf(control));
        } else {
            layoutOver = true;
        }
    }
    for (const ControlSpec& control : ControlTable()) {
        if (control.Kind == ControlKind::Menu || control.Kind == ControlKind::MenuItem) {
            EXPECT_TRUE(names.contains(control.Name)) << control.Name << " has no row";
        }
    }
}

TEST(MenuTable, theAltLetterIsTheOneAfterTheAmpersand)
{
    EXPECT_EQ(AltLetterOf("Vie&w"), "w");
    EXPECT_EQ(AltLetterOf("&Help"), "h");
    EXPECT_EQ(AltLetterOf("À &propos"), "p");
    EXPECT_EQ(AltLetterOf("&Über"), "Ü") << "a letter beyond ASCII, whole";
    EXPECT_EQ(AltLetterOf("Help"), std::nullopt);
    EXPECT_EQ(AltLetterOf("Help&"), std::nullopt);
    EXPECT_EQ(AltLetterOf("& Help"), std::nullopt);
}
