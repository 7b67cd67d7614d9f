// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// What the page builds beyond the controls, handed to it as data: the menu table's rows that
// the page has, the keys list and the About box, in the page's language.

#include "commands/FormRules.h"
#include "commands/MenuTable.h"
#include "scene/Messages.h"
#include "web/Json.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>

#ifndef BOWSHOT_NAME
#error "The build gives the program's name and version"
#endif

namespace {

std::string Field(std::string_view name, const std::string& value)
{
    return Quoted(name) + ":" + value;
}

std::string Flag(std::string_view name, bool value)
{
    return Field(name, value ? "true" : "false");
}

std::string MenusJson()
{
    std::string json;
    for (const MenuSpec& row : MenuTable()) {
        if (!Builds(row.Where, FrontEnd::Page))
            continue;
        const std::string caption = CaptionOf(row);
        const std::optional<std::string> letter = row.Menu ? std::nullopt : AltLetterOf(caption);
        json += json.empty() ? "[" : ",";
        json += "{" + Field("name", Quoted(row.Name)) + "," + Field("caption", Quoted(caption))
            + "," + Field("alt", letter ? Quoted(*letter) : "null") + ","
            + Field("menu", row.Menu ? Quoted(SpecOf(*row.Menu).Name) : "null") + ","
            + Field("shortcut", Quoted(row.Shortcut)) + "," + Flag("checkable", row.Checkable) + ","
            + Flag("separated", row.Separated) + "," + Flag("layout", row.Layout.has_value()) + ","
            + Flag("radio", row.Radio) + "," + Flag("heading", row.Heading) + ","
            + Field("tip", row.Tip ? Quoted(Say(*row.Tip)) : "null") + "}";
    }
    return json + "]";
}

std::string KeysJson()
{
    std::string rows;
    for (const KeyRow& row : KeysList()) {
        if (!Builds(row.Where, FrontEnd::Page))
            continue;
        rows += rows.empty() ? "[" : ",";
        rows += "[" + Quoted(Say(row.Key)) + "," + Quoted(Say(row.Does)) + "]";
    }
    return "{" + Field("title", Quoted(Say(Msg::KeysTitle))) + ","
        + Field("key", Quoted(Say(Msg::KeyHeading))) + ","
        + Field("does", Quoted(Say(Msg::DoesHeading))) + "," + Field("rows", rows + "]") + "}";
}

std::string AboutJson()
{
    return "{" + Field("title", Quoted(Say(Msg::AboutTitle))) + ","
        + Field("name", Quoted(BOWSHOT_NAME)) + "," + Field("version", Quoted(BOWSHOT_VERSION))
        + "," + Field("description", Quoted(Say(Msg::AboutDescription))) + ","
        + Field("copyright", Quoted(Say(Msg::AboutCopyright))) + ","
        + Field("licence", Quoted(Say(Msg::AboutLicence))) + "}";
}

} // namespace

extern "C" {

// The page's menus (the layout's by name, in their place on the bar; the others with their
// items), the keys list and the About box as JSON, in the language in force: asked for once
// the language is set.
EMSCRIPTEN_KEEPALIVE const char* bowshot_menus()
{
    static const std::string json = "{" + Field("menus", MenusJson()) + ","
        + Field("keys", KeysJson()) + "," + Field("about", AboutJson()) + "}";
    return json.c_str();
}

} // extern "C"

extern "C" {

// The form's measures and the Problems window's, as the desktop has them (twips).
EMSCRIPTEN_KEEPALIVE const char* bowshot_form_rules()
{
    static std::string json;
    if (json.empty()) {
        char text[384];
        std::snprintf(text, sizeof text,
            "{\"formWidth\":%d,\"formHeight\":%d,\"fitMargin\":%g,\"statusGap\":%d,"
            "\"statusLines\":%d,\"captionGap\":%d,\"minZoom\":%g,\"maxZoom\":%g,\"problems\":{"
            "\"width\":%d,"
            "\"height\":%d,"
            "\"margins\":[%d,%d,%d,%d],\"points\":%g,\"skyInset\":%d}}",
            FormWidthTwips, FormHeightTwips, FormFitMargin, StatusGapTwips, StatusLines,
            CaptionGapTwips, MinZoom, MaxZoom, ProblemsWidthTwips, ProblemsHeightTwips,
            ProblemsMarginTwips[0], ProblemsMarginTwips[1], ProblemsMarginTwips[2],
            ProblemsMarginTwips[3], ProblemsPoints, ProblemsSkyInsetTwips);
        json = text;
    }
    return json.c_str();
}

// The zoom steps (1 in, -1 out) away from zoom, as the desktop's View menu takes it.
EMSCRIPTEN_KEEPALIVE double bowshot_stepped_zoom(double zoom, int steps)
{
    return SteppedZoom(zoom, steps);
}

// A window of the wanted size placed in room clear of keepClear (page pixels): left, top, width
// and height, or all 0 when no part of room has space.
EMSCRIPTEN_KEEPALIVE const double* bowshot_place_clear(double left, double top, double right,
    double bottom, double clearLeft, double clearTop, double clearRight, double clearBottom,
    double width, double height)
{
    static double place[4];
    const ScreenBox best = PlaceClearOf({ left, top, right, bottom },
        { clearLeft, clearTop, clearRight, clearBottom }, width, height);
    place[0] = best.Empty() ? 0 : best.Left;
    place[1] = best.Empty() ? 0 : best.Top;
    place[2] = best.Empty() ? 0 : best.Width();
    place[3] = best.Empty() ? 0 : best.Height();
    return place;
}

} // extern "C"
