// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// The page's entry points: the events of the page's elements, each wired to its command on the
// one view, and what the page reads of the core to build and describe itself.

#include "commands/ControlTable.h"
#include "commands/Lesson.h"
#include "draw/GraphDrawing.h"
#include "scene/Catalogue.h"
#include "scene/Graphs.h"
#include "scene/InstrumentText.h"
#include "scene/Messages.h"
#include "scene/ProblemText.h"
#include "scene/SceneDescription.h"
#include "web/Json.h"
#include "web/WebCanvas.h"
#include "web/WebView.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<WebView> view;

const char* KindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return "frame";
    case ControlKind::Button:
        return "button";
    case ControlKind::Input:
        return "input";
    case ControlKind::Label:
        return "label";
    case ControlKind::Picture:
        return "picture";
    case ControlKind::CanvasLabel:
        return "canvasLabel";
    case ControlKind::MenuItem:
        return "menuItem";
    case ControlKind::Menu:
        return "menu";
    case ControlKind::MenuEntry:
        return "menuEntry";
    }
    return "label";
}

std::string TableJson()
{
    std::string json = "[";
    for (const ControlSpec& row : ControlTable()) {
        if (json.size() > 1)
            json += ",";
        const TwipRect& p = row.Place;
        const std::string caption = CaptionOf(row);
        const bool translated = !row.Caption.Id.empty();
        json += "{\"name\":" + Quoted(row.Name) + ",\"caption\":" + Quoted(caption.c_str())
            + ",\"translated\":" + (translated ? "true" : "false") + ",\"kind\":\""
            + KindName(row.Kind) + "\",\"place\":[" + std::to_string(p.Left) + ","
            + std::to_string(p.Top) + "," + std::to_string(p.Width) + "," + std::to_string(p.Height)
            + "],\"font\":";
        if (row.Font.Name) {
            char points[32];
            std::snprintf(points, sizeof points, "%g", row.Font.Points);
            json += std::string("{\"name\":") + Quoted(row.Font.Name) + ",\"points\":" + points
                + ",\"bold\":" + (row.Font.Bold ? "true" : "false") + "}";
        } else {
            json += "null";
        }
        json += ",\"parent\":" + Quoted(row.Parent) + ",\"red\":" + (row.Red ? "true" : "false");
        json += ",\"id\":" + (row.Id ? std::to_string(static_cast<int>(*row.Id)) : "null");
        const AccessibleText access = AccessibleTextOf(row.Name);
        json += std::string(",\"accessName\":")
            + (access.Name ? Quoted(Say(*access.Name).c_str()) : "null") + ",\"description\":"
            + (access.Description ? Quoted(Say(*access.Description).c_str()) : "null");
        json += "}";
    }
    char form[96];
    std::snprintf(form, sizeof form, "{\"name\":%s,\"points\":%g,\"bold\":%s}",
        Quoted(FormFont.Name).c_str(), FormFont.Points, FormFont.Bold ? "true" : "false");
    return "{\"controls\":" + json + "],\"formFont\":" + form + "}";
}

bool Live()
{
    return view && !view->Ended();
}

// What an entry point drew is laid down before it returns to the page, which shows it next.
struct SettleOnReturn {
    SettleOnReturn() = default;
    SettleOnReturn(const SettleOnReturn&) = delete;
    SettleOnReturn& operator=(const SettleOnReturn&) = delete;
    ~SettleOnReturn()
    {
        if (view)
            view->Surface().Settle();
    }
};

} // namespace

extern "C" {

// The language of the page: asked (?lang=) if it names one with a catalogue, else the first of
// the browser's languages (a colon-separated list) that has one, else English. Returns the code
// in force. Comes before every other text is asked for.
EMSCRIPTEN_KEEPALIVE const char* bowshot_language(const char* asked, const char* browser)
{
    static std::string code;
    LanguageSources sources {};
    sources.Option = asked ? asked : "";
    sources.Language = browser ? browser : "";
    code = SetLanguage(ChooseLanguage(sources));
    return code.c_str();
}

// A text of the catalogue by its identifier, in the language in force; empty for none.
EMSCRIPTEN_KEEPALIVE const char* bowshot_text(const char* id)
{
    static std::string said;
    said.clear();
    for (const Message& message : AllMessages()) {
        if (id && message.Id == id)
            said = Say(message);
    }
    return said.c_str();
}

// The control table, the form's font and the problem statements as JSON, for building the page.
EMSCRIPTEN_KEEPALIVE const char* bowshot_layout()
{
    static const std::string json = TableJson();
    return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* bowshot_problems()
{
    static const std::string text = ProblemStatements();
    return text.c_str();
}

// Start-up: the inputs' texts are the page's, the canvas of this CSS size and pixel ratio.
EMSCRIPTEN_KEEPALIVE void bowshot_start(int width, int height, double ratio)
{
    const SettleOnReturn settle;
    view = std::make_unique<WebView>();
    view->Start(width, height, ratio);
}

EMSCRIPTEN_KEEPALIVE void bowshot_resize(int width, int height, double ratio)
{
    const SettleOnReturn settle;
    if (view)
        view->ResizeCanvas(width, height, ratio);
}

// The page calls it once its first frame is shown.
EMSCRIPTEN_KEEPALIVE void bowshot_shown()
{
    if (view)
        view->Surface().Shown();
}

EMSCRIPTEN_KEEPALIVE void bowshot_wake()
{
    const SettleOnReturn settle;
    if (Live())
        view->Handle(LessonEvent::Of(LessonEvent::Kind::WakeUp));
}

// A button or menu item, by its Control value.
EMSCRIPTEN_KEEPALIVE void bowshot_click(int control)
{
    const SettleOnReturn settle;
    if (Live() && control >= 0 && control < static_cast<int>(AllControls.size()))
        view->Handle(LessonEvent::Pressed(static_cast<Control>(control)));
}

// An edit of input index (0 angle, 1 speed): its whole text now.
EMSCRIPTEN_KEEPALIVE void bowshot_edit(int index, const char* text)
{
    const SettleOnReturn settle;
    if (Live())
        view->Handle(LessonEvent::Edited(index != 0, text ? text : ""));
}

EMSCRIPTEN_KEEPALIVE void bowshot_enter()
{
    const SettleOnReturn settle;
    if (Live())
        view->Handle(LessonEvent::Of(LessonEvent::Kind::Enter));
}

// The pointer on the canvas in CSS pixels from its upper-left corner: 0 down, 1 move, 2 up,
// 3 the button was lost without a release; reachPx, how far from a dot of a trail a press or a
// finger held still reads it.
EMSCRIPTEN_KEEPALIVE void bowshot_pointer(int what, double x, double y, double reachPx)
{
    const SettleOnReturn settle;
    if (!Live())
        return;
    WebView& v = *view;
    const UserScale& scale = v.Surface().Scale();
    const auto ux = static_cast<float>(scale.FromPixelX(x));
    const auto uy = static_cast<float>(scale.FromPixelY(y));
    const auto reach = static_cast<float>(scale.FromPixelsW(std::max(0.0, reachPx)));
    using Kind = LessonEvent::Kind;
    switch (what) {
    case 0:
        v.Handle(LessonEvent::Reaching(Kind::PointerDown, ux, uy, reach));
        break;
    case 1:
        v.Handle(LessonEvent::Reaching(Kind::PointerMove, ux, uy, reach));
        break;
    case 2:
        v.Handle(LessonEvent::At(Kind::PointerUp, ux, uy));
        break;
    default:
        v.Handle(LessonEvent::Of(Kind::PointerLost));
        break;
    }
}

// An arrow key on the canvas: the step in scene units.
EMSCRIPTEN_KEEPALIVE void bowshot_key_move(double dx, double dy)
{
    const SettleOnReturn settle;
    if (Live())
        view->Handle(LessonEvent::At(
            LessonEvent::Kind::KeyMove, static_cast<float>(dx), static_cast<float>(dy)));
}

// The keys that pace a flight: 'P', '.', 'S'.
EMSCRIPTEN_KEEPALIVE void bowshot_pace_key(int key)
{
    const SettleOnReturn settle;
    if (!Live())
        return;
    if (key == 'P')
        view->Handle(LessonEvent::Paced(PaceKey::Pause));
    else if (key == '.')
        view->Handle(LessonEvent::Paced(PaceKey::Step));
    else if (key == 'S')
        view->Handle(LessonEvent::Paced(PaceKey::SlowMotion));
}

// The instrument's items of the View menu: 0 Keep Earlier Trails (on or off), 1 Clear Trails,
// 2 Grid (on or off).
EMSCRIPTEN_KEEPALIVE void bowshot_view_item(int item, int on)
{
    const SettleOnReturn settle;
    if (!Live())
        return;
    using Kind = LessonEvent::Kind;
    if (item == 0)
        view->Handle(LessonEvent::Switched(Kind::KeepTrails, on != 0));
    else if (item == 1)
        view->Handle(LessonEvent::Of(Kind::ClearTrails));
    else if (item == 2)
        view->Handle(LessonEvent::Switched(Kind::Grid, on != 0));
}

// The Lab menu's items: 0 to 3 the worlds Earth, Moon, Mars and Jupiter; 4 Air Resistance (on
// or off). With keep set, the session's settings at start-up, told nowhere.
EMSCRIPTEN_KEEPALIVE void bowshot_lab_item(int item, int on, int keep)
{
    const SettleOnReturn settle;
    if (!Live() || item < 0 || item > 4)
        return;
    const SceneState& s = view->S;
    if (keep != 0) {
        view->SetLab(item < 4 ? static_cast<World>(item) : s.Physics.On,
            item < 4 ? s.Physics.AirResistance : on != 0);
        return;
    }
    if (item < 4)
        view->Handle(LessonEvent::GravityOf(static_cast<World>(item)));
    else
        view->Handle(LessonEvent::Switched(LessonEvent::Kind::AirResistance, on != 0));
}

// Lab > Vectors, on or off.
EMSCRIPTEN_KEEPALIVE void bowshot_lab_vectors(int on)
{
    const SettleOnReturn settle;
    if (!Live())
        return;
    view->Handle(LessonEvent::Switched(LessonEvent::Kind::Vectors, on != 0));
}

// The instrument's texts as JSON, for the page's View menu and Shots window.
EMSCRIPTEN_KEEPALIVE const char* bowshot_instrument_texts()
{
    static std::string json;
    if (json.empty()) {
        namespace T = InstrumentTexts;
        const std::pair<const char*, const Message&> texts[] { { "view", T::ViewMenu },
            { "keepTrails", T::KeepTrails }, { "clearTrails", T::ClearTrails }, { "grid", T::Grid },
            { "shots", T::Shots }, { "savePicture", T::SavePicture },
            { "copyPicture", T::CopyPicture }, { "shotsTitle", T::ShotsTitle },
            { "saveCsv", T::SaveCsv }, { "copyRows", T::CopyRows }, { "noShots", T::NoShots },
            { "graphsTitle", Msg::GraphsTitle }, { "graphsNone", Msg::GraphsNone },
            { "graphsDescription", Msg::GraphsDescription }, { "graphsCopy", Msg::GraphsCopy },
            { "graphsSaveCsv", Msg::GraphsSaveCsv }, { "graphsSavePng", Msg::GraphsSavePng } };
        for (const auto& [key, text] : texts) {
            json += json.empty() ? "{" : ",";
            json += std::string("\"") + key + "\":" + Quoted(Say(text).c_str());
        }
        json += "}";
    }
    return json.c_str();
}

// The pointer rests over the canvas with no button held (CSS pixels from its upper-left
// corner), or it left: the read-out of the dot under it.
EMSCRIPTEN_KEEPALIVE void bowshot_hover(double x, double y)
{
    const SettleOnReturn settle;
    if (!Live())
        return;
    WebView& v = *view;
    const UserScale& scale = v.Surface().Scale();
    constexpr double ReachPx = 8;
    v.Handle(LessonEvent::Hovering(static_cast<float>(scale.FromPixelX(x)),
        static_cast<float>(scale.FromPixelY(y)), static_cast<float>(scale.FromPixelsW(ReachPx))));
}

EMSCRIPTEN_KEEPALIVE void bowshot_hover_end()
{
    if (Live())
        view->Handle(LessonEvent::Of(LessonEvent::Kind::HoverEnd));
}

// Home (0), End (1), comma (2) and period (3) on the canvas: 1 when the cursor took the key.
EMSCRIPTEN_KEEPALIVE int bowshot_cursor_key(int step)
{
    const SettleOnReturn settle;
    if (!Live() || step < 0 || step > 3)
        return 0;
    return view->Handle(LessonEvent::CursorKey(static_cast<CursorStep>(step))) ? 1 : 0;
}

// The shot table as text: 0 tab-separated with a header row, 1 CSV; first and count choose
// rows (count < 0: all of them from first).
EMSCRIPTEN_KEEPALIVE const char* bowshot_shots(int format, int first, int count)
{
    static std::string text;
    if (!view)
        return "";
    const std::vector<ShotRow>& all = view->S.Measure.Shots;
    const auto from = static_cast<std::size_t>(std::clamp(first, 0, static_cast<int>(all.size())));
    const std::size_t to
        = count < 0 ? all.size() : std::min(all.size(), from + static_cast<std::size_t>(count));
    const std::vector<ShotRow> rows(all.begin() + static_cast<std::ptrdiff_t>(from),
        all.begin() + static_cast<std::ptrdiff_t>(to));
    text = ShotTableText(rows, format == 1 ? TableFormat::Csv : TableFormat::Tabs);
    return text.c_str();
}

// The Graphs window's picture, width by height CSS pixels at the device's pixel ratio, its text
// textPx high: painted on the PictureCanvas that Module.picture is during the call (the page
// hands the graphs' own). 1 when a trail is drawn, 0 when there is none yet.
EMSCRIPTEN_KEEPALIVE int bowshot_draw_graphs(int width, int height, double ratio, double textPx)
{
    static std::unique_ptr<WebCanvas> graphs;
    static GraphsDrawn drawn;
    static int drawnWidth = 0, drawnHeight = 0;
    static double drawnRatio = 0;
    if (!view)
        return 0;
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (!graphs || width != drawnWidth || height != drawnHeight || ratio != drawnRatio) {
        graphs = std::make_unique<WebCanvas>(width, height);
        graphs->Resize(width, height, ratio);
        // Its frames are on show at once: no copy is held back for a first frame.
        graphs->Shown();
        drawn = {};
        drawnWidth = width;
        drawnHeight = height;
        drawnRatio = ratio;
    }
    UpdateGraphs(*graphs, view->S.Measure,
        { static_cast<float>(width), static_cast<float>(height), static_cast<float>(textPx) },
        drawn);
    return GraphCurves(view->S.Measure).empty() ? 0 : 1;
}

// The latest flight's steps: 0 tab-separated with a header row, 1 CSV. Empty before the first
// flight for the clipboard; the header alone for a file.
EMSCRIPTEN_KEEPALIVE const char* bowshot_steps(int format)
{
    static std::string text;
    static const FlightTrail none;
    if (!view)
        return "";
    const FlightTrail* latest = LatestFlight(view->S.Measure);
    if (!latest && format != 1)
        return "";
    text = StepsText(latest ? *latest : none, format == 1 ? TableFormat::Csv : TableFormat::Tabs);
    return text.c_str();
}

// 1 when the language in force is written right to left: the page mirrors its form.
EMSCRIPTEN_KEEPALIVE int bowshot_right_to_left()
{
    return WritesRightToLeft(CurrentLanguage()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int bowshot_shot_count()
{
    return view ? static_cast<int>(view->S.Measure.Shots.size()) : 0;
}

// What a screen reader reads for the canvas now; the message line is the page's.
EMSCRIPTEN_KEEPALIVE const char* bowshot_describe(const char* message)
{
    static std::string text;
    if (!view)
        return "";
    const bool flying = Running(view->Actions(), LongAction::Flight);
    text = DescribeScene(view->S, message ? message : "", flying);
    return text.c_str();
}

// The target in CSS pixels of the canvas and the reach within which a press picks it up, for
// placing the problem statements clear of it: x, y, reach.
EMSCRIPTEN_KEEPALIVE const double* bowshot_target()
{
    static double at[3] = {};
    if (!view)
        return at;
    const UserScale& scale = view->Surface().Scale();
    at[0] = scale.ToPixelX(view->S.TargetX);
    at[1] = scale.ToPixelY(view->S.TargetY);
    at[2] = scale.ToPixelsW(PickRadius);
    return at;
}

} // extern "C"

int main()
{
    return 0;
}
