// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The catalogue of every text the program shows, in the language of the pupil. A text is a
// Message: an identifier (the context of its entry in the .po files under po/) and its English
// source, a whole sentence with numbered placeholders {1}, {2}, ... that Say fills in. The
// translations are the .po files, compiled by msgfmt at build time and built into the program,
// so every front end (the desktop window, the browser page) reads the same catalogue.

struct Message {
    std::string_view Id;
    std::string_view English;
};

// The English source with its placeholders filled in, or its translation in the language in
// force. A translation may put the placeholders in any order and write one more than once;
// "{{" and "}}" write a brace. A placeholder without an argument stays as it is written.
std::string Say(const Message& message, std::initializer_list<std::string_view> args = {});

// A number as its text is written by FormatFixed or FormatGeneral, with the decimal sign of
// the language in force (a comma in German, French and Spanish). The digits stay as they are.
std::string Decimal(std::string number);

// The language codes with a catalogue, "en" (the source) first.
std::vector<std::string> Languages();
// The catalogue's language for a code as a locale or a browser writes it ("de_DE.UTF-8",
// "fr-CA", "es", "C"): the whole code if it has a catalogue, else its language alone; empty
// when neither has one.
std::string MatchLanguage(std::string_view code);
// The language the program speaks: the command line's code if it names one, else the first
// of LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES and LANG that is set (empty
// values do not count), matched with MatchLanguage; English when the chosen one has no
// catalogue.
struct LanguageSources {
    std::string_view Option, Language, LcAll, LcMessages, Lang;
};
std::string ChooseLanguage(const LanguageSources& sources);

// Puts a language in force; a code without a catalogue puts English in force. Returns the
// code in force.
std::string SetLanguage(std::string_view code);
std::string_view CurrentLanguage();
// A menu's caption as a sentence names it: without its Alt mark, whether an '&' before a letter
// ("&Moon (1.62 m/s²)") or a Latin letter in parentheses after a caption in a script without
// such letters ("月球(&M)（1.62 m/s²）" gives "月球（1.62 m/s²）").
std::string WithoutAltMark(std::string caption);
// Whether a language is written right to left (Arabic, Persian, Hebrew, Urdu), by its code
// ("ar", "fa_IR", ...): its windows are laid out as their mirror image.
bool WritesRightToLeft(std::string_view code);

// The translation of a message in a language, empty when its catalogue has none.
std::string TranslationOf(std::string_view language, const Message& message);
// The placeholders of a text, each once, sorted ("{1}", "{2}").
std::vector<std::string> PlaceholdersOf(std::string_view text);
