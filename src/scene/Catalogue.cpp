// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "scene/Catalogue.h"

#include "scene/EmbeddedCatalogues.h"
#include "scene/Messages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace {

// A message's key in a compiled catalogue: its context, character 4, its source.
std::string KeyOf(const Message& message)
{
    std::string key(message.Id);
    key += '\x04';
    key += message.English;
    return key;
}

using Translations = std::unordered_map<std::string, std::string>;

std::uint32_t Word(const EmbeddedCatalogue& mo, std::size_t at, bool swapped)
{
    if (at + 4 > mo.Size)
        return 0;
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(mo.Data[at + i]) << (swapped ? 8 * (3 - i) : 8 * i);
    return w;
}

// The string that entry i of the table at offset points to; empty when it lies outside.
std::string_view Entry(
    const EmbeddedCatalogue& mo, std::uint32_t table, std::uint32_t i, bool swapped)
{
    const std::size_t at = table + std::size_t { 8 } * i;
    const std::uint32_t length = Word(mo, at, swapped);
    const std::uint32_t offset = Word(mo, at + 4, swapped);
    if (std::size_t { offset } + length > mo.Size)
        return {};
    return { reinterpret_cast<const char*>(mo.Data) + offset, length };
}

// The entries of a .mo file: a magic number, a revision, the count, and two tables of (length,
// offset) pairs for the sources and the translations. Entries without a context (the desktop
// entry's and the metainfo's texts) are not the program's and are left out.
Translations Read(const EmbeddedCatalogue& mo)
{
    Translations read;
    const bool swapped = Word(mo, 0, false) != 0x950412deu;
    if (Word(mo, 0, swapped) != 0x950412deu)
        return read;
    const std::uint32_t count = Word(mo, 8, swapped);
    const std::uint32_t sources = Word(mo, 12, swapped);
    const std::uint32_t translations = Word(mo, 16, swapped);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view source = Entry(mo, sources, i, swapped);
        if (source.find('\x04') == std::string_view::npos)
            continue;
        read.emplace(std::string(source), std::string(Entry(mo, translations, i, swapped)));
    }
    return read;
}

const EmbeddedCatalogue* Find(std::string_view language)
{
    for (const EmbeddedCatalogue& mo : EmbeddedCatalogues()) {
        if (language == mo.Language)
            return &mo;
    }
    return nullptr;
}

const Translations& TranslationsIn(std::string_view language)
{
    static std::map<std::string, Translations, std::less<>> read;
    auto found = read.find(language);
    if (found == read.end()) {
        const EmbeddedCatalogue* mo = Find(language);
        found = read.emplace(std::string(language), mo ? Read(*mo) : Translations {}).first;
    }
    return found->second;
}

struct InForce {
    std::string Language = "en";
    const Translations* Texts = nullptr;
    char DecimalSign = '.';
};

InForce& Current()
{
    static InForce current;
    return current;
}

std::string_view TextOf(const Message& message)
{
    const InForce& now = Current();
    if (now.Texts) {
        const auto found = now.Texts->find(KeyOf(message));
        if (found != now.Texts->end() && !found->second.empty())
            return found->second;
    }
    return message.English;
}

// The part of a locale name that names the language and country, written as the catalogues
// are named whatever the case it came in: "de_DE.UTF-8@euro" -> "de_DE", "fr-ca" -> "fr_CA",
// "DE" -> "de".
std::string Bare(std::string_view code)
{
    const std::size_t end = code.find_first_of(".@");
    std::string bare(code.substr(0, end));
    std::replace(bare.begin(), bare.end(), '-', '_');
    const std::size_t country = bare.find('_');
    for (std::size_t i = 0; i < bare.size(); ++i) {
        const auto c = static_cast<unsigned char>(bare[i]);
        bare[i] = static_cast<char>(i < country ? std::tolower(c) : std::toupper(c));
    }
    return bare;
}

// Whether text holds a placeholder, {1} to {9}, at i.
bool IsPlaceholder(std::string_view text, std::size_t i)
{
    return i + 2 < text.size() && text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9'
        && text[i + 2] == '}';
}

} // namespace

std::string Say(const Message& message, std::initializer_list<std::string_view> args)
{
    const std::string_view text = TextOf(message);
    std::string said;
    said.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholder(text, i)) {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                said += *(args.begin() + n);
                i += 2;
                continue;
            }
        }
        // "{{" and "}}" write a brace, as in the format the catalogues mark placeholders by.
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i])
            ++i;
        said += text[i];
    }
    return said;
}

std::string Decimal(std::string number)
{
    const char sign = Current().DecimalSign;
    if (sign != '.')
        std::replace(number.begin(), number.end(), '.', sign);
    return number;
}

std::vector<std::string> Languages()
{
    std::vector<std::string> codes { "en" };
    for (const EmbeddedCatalogue& mo : EmbeddedCatalogues())
        codes.emplace_back(mo.Language);
    return codes;
}

std::string MatchLanguage(std::string_view code)
{
    const std::string bare = Bare(code);
    if (bare == "en" || Find(bare))
        return bare;
    const std::string language = bare.substr(0, bare.find('_'));
    if (language == "en" || Find(language))
        return language;
    // The same language as another country writes it: Portuguese in Portugal reads Brazil's
    // better than English, Chinese in Singapore mainland China's.
    for (const EmbeddedCatalogue& mo : EmbeddedCatalogues()) {
        const std::string_view code = mo.Language;
        if (code.size() > language.size() && code.substr(0, language.size()) == language
            && code[language.size()] == '_')
            return std::string(code);
    }
    return {};
}

std::string ChooseLanguage(const LanguageSources& sources)
{
    if (!sources.Option.empty()) {
        const std::string matched = MatchLanguage(sources.Option);
        return matched.empty() ? "en" : matched;
    }
    // LANGUAGE lists languages by preference; the first with a catalogue is taken.
    std::string_view list = sources.Language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string matched = MatchLanguage(list.substr(0, colon));
        if (!matched.empty())
            return matched;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    for (const std::string_view locale : { sources.LcAll, sources.LcMessages, sources.Lang }) {
        if (!locale.empty()) {
            const std::string matched = MatchLanguage(locale);
            return matched.empty() ? "en" : matched;
        }
    }
    return "en";
}

std::string SetLanguage(std::string_view code)
{
    InForce& now = Current();
    const std::string matched = MatchLanguage(code);
    now.Language = matched.empty() ? "en" : matched;
    const Translations* texts = now.Language == "en" ? nullptr : &TranslationsIn(now.Language);
    now.Texts = texts && !texts->empty() ? texts : nullptr;
    now.DecimalSign = '.';
    const std::string sign = Say(Msg::DecimalSign);
    if (sign.size() == 1)
        now.DecimalSign = sign.front();
    return now.Language;
}

std::string_view CurrentLanguage()
{
    return Current().Language;
}

std::string WithoutAltMark(std::string caption)
{
    const std::size_t amp = caption.find('&');
    if (amp == std::string::npos)
        return caption;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (amp > 0 && caption[amp - 1] == '(' && amp + 2 < caption.size() && isLetter(caption[amp + 1])
        && caption[amp + 2] == ')') {
        caption.erase(amp - 1, 4);
        return caption;
    }
    caption.erase(amp, 1);
    return caption;
}

bool WritesRightToLeft(std::string_view code)
{
    const std::string_view language = code.substr(0, code.find_first_of("_-@."));
    for (const std::string_view rtl : { "ar", "fa", "he", "ur" }) {
        if (language == rtl)
            return true;
    }
    return false;
}

std::string TranslationOf(std::string_view language, const Message& message)
{
    const Translations& texts = TranslationsIn(language);
    const auto found = texts.find(KeyOf(message));
    return found == texts.end() ? std::string() : found->second;
}

std::vector<std::string> PlaceholdersOf(std::string_view text)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlaceholder(text, i))
            found.emplace_back(text.substr(i, 3));
        else if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size()
            && text[i + 1] == text[i])
            ++i; // a brace written twice is a brace
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
