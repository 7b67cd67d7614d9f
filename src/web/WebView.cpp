// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "web/WebView.h"

#include "commands/ControlTable.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// The page's side: Module.page holds the functions of the page's script that act on its
// elements, each found by its layout name.
// clang-format off
EM_JS(void, web_set_text, (const char* id, const char* text), {
    Module.page.setText(UTF8ToString(id), UTF8ToString(text));
});
EM_JS(void, web_show, (const char* id, int visible), {
    Module.page.show(UTF8ToString(id), visible !== 0);
});
EM_JS(void, web_move, (const char* id, double left, double top), {
    Module.page.move(UTF8ToString(id), left, top);
});
EM_JS(double, web_width, (const char* id), {
    return Module.page.width(UTF8ToString(id));
});
EM_JS(double, web_height, (const char* id), {
    return Module.page.height(UTF8ToString(id));
});
EM_JS(void, web_enable, (const char* id, int enabled), {
    Module.page.enable(UTF8ToString(id), enabled !== 0);
});
EM_JS(void, web_focus, (const char* id), {
    Module.page.focus(UTF8ToString(id));
});
EM_JS(int, web_has_focus, (const char* id), {
    return Module.page.hasFocus(UTF8ToString(id)) ? 1 : 0;
});
EM_JS(void, web_status, (const char* text), {
    Module.page.status(UTF8ToString(text));
});
EM_JS(void, web_error, (const char* text), {
    Module.page.error(UTF8ToString(text));
});
// The page's script may leave out info: the text then goes through error, so the user still sees
// it.
EM_JS(void, web_info, (const char* text), {
    const page = Module.page;
    if (page.info) page.info(UTF8ToString(text)); else page.error(UTF8ToString(text));
});
EM_JS(void, web_busy, (int busy), {
    Module.page.busy(busy !== 0);
});
EM_JS(void, web_arm_timer, (double ms), {
    Module.page.armTimer(ms);
});
EM_JS(void, web_stop_timer, (), {
    Module.page.stopTimer();
});
EM_JS(void, web_end, (), {
    Module.page.end();
});
EM_JS(void, web_shots_changed, (), {
    Module.page.shotsChanged();
});
EM_JS(void, web_graphs_changed, (), {
    Module.page.graphsChanged();
});
// clang-format on

namespace {

// The designed canvas in CSS pixels (15 twips to one).
int DesignPx(int twips)
{
    // Rounds to the nearest whole pixel: at 15 twips to a pixel, a 9615-twip width gives 641 px
    // and an 8175-twip height 545 px.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

std::string LabelId(LessonLabel label)
{
    // The labels with a fixed element id are named here; every Label7 value, from Label7First on,
    // takes the indexed id built below.
    switch (label) {
    case LessonLabel::Label2:
        return "Label2";
    case LessonLabel::Label4:
        return "Label4";
    case LessonLabel::Label8:
        return "Label8";
    case LessonLabel::Label10:
        return "Label10";
    case LessonLabel::DotReadout:
        return "DotReadout";
    case LessonLabel::Label9:
        return "Label9";
    case LessonLabel::Label7First:
        break;
    }
    // The index counts from Label7First, so Label7First + 2 gives "Label7(2)"; the clamp keeps any
    // value past the range at the first or last element.
    const int index = static_cast<int>(label) - static_cast<int>(LessonLabel::Label7First);
    return "Label7(" + std::to_string(std::clamp(index, 0, Label7Count - 1)) + ")";
}

} // namespace

// lesson_ is declared before S, so it is built first and S can bind to its scene; the canvas
// starts at Picture1's designed size in CSS pixels.
WebView::WebView()
    : lesson_(*this)
    , S(lesson_.Scene())
    , canvas_(DesignPx(SpecNamed("Picture1")->Place.Width),
          DesignPx(SpecNamed("Picture1")->Place.Height))
{ }

WebView::~WebView() = default;

void WebView::Start(int canvasWidthPx, int canvasHeightPx, double devicePixelRatio)
{
    canvas_.Resize(canvasWidthPx, canvasHeightPx, devicePixelRatio);
    // The scene's size is the designed canvas's, whatever the zoom.
    const ControlSpec& picture = *SpecNamed("Picture1");
    // The scene's size is taken back from the rounded pixel size, so scene units and canvas pixels
    // stay in step: 641 px times 15 gives 9615 units.
    lesson_.Handle(
        LessonEvent::Start(static_cast<float>(DesignPx(picture.Place.Width) * TwipsPerPixel),
            static_cast<float>(DesignPx(picture.Place.Height) * TwipsPerPixel)));
}

void WebView::ResizeCanvas(int widthPx, int heightPx, double devicePixelRatio)
{
    // A new size changes the scale from user units to pixels, so every label already placed is
    // moved again from its stored user coordinates.
    const bool kept = canvas_.Resize(widthPx, heightPx, devicePixelRatio);
    for (const auto& [id, at] : placed_)
        PlaceLabel(id, at.first, at.second);
    // A false result from Resize means the picture was not kept; the lesson is then handed
    // PictureLost.
    if (!kept)
        lesson_.Handle(LessonEvent::Of(LessonEvent::Kind::PictureLost));
}

Canvas& WebView::Picture()
{
    return canvas_;
}

void WebView::ShowEnabled(const EnabledStates& states)
{
    // Every control's state is sent on each call, not only the ones that changed.
    for (Control control : AllControls)
        web_enable(SpecOf(control).Name, states.Of(control));
}

void WebView::Focus(Control control)
{
    const ControlSpec& row = SpecOf(control);
    // Only buttons take focus on the page; a request for any other kind of control does nothing.
    if (row.Kind == ControlKind::Button)
        web_focus(row.Name);
}

std::optional<Control> WebView::FocusedControl() const
{
    for (Control control : AllControls) {
        const ControlSpec& row = SpecOf(control);
        // Only buttons are asked about; the first focused one in AllControls order is returned,
        // and nullopt when none has focus.
        if (row.Kind == ControlKind::Button && web_has_focus(row.Name))
            return control;
    }
    return std::nullopt;
}

void WebView::ShowStatus(const std::string& sentence)
{
    web_status(sentence.c_str());
}

void WebView::SetLabel(LessonLabel label, const std::string& caption)
{
    web_set_text(LabelId(label).c_str(), caption.c_str());
}

void WebView::ShowLabel(LessonLabel label, bool visible)
{
    web_show(LabelId(label).c_str(), visible);
}

void WebView::MoveLabel(LessonLabel label, float left, float top)
{
    PlaceLabel(LabelId(label), left, top);
}

float WebView::LabelWidth(LessonLabel label) const
{
    // The page measures in pixels; the canvas scale turns the width back into user units, the
    // units the lesson places labels in.
    return static_cast<float>(canvas_.Scale().FromPixelsW(web_width(LabelId(label).c_str())));
}

float WebView::LabelHeight(LessonLabel label) const
{
    return static_cast<float>(canvas_.Scale().FromPixelsH(web_height(LabelId(label).c_str())));
}

void WebView::ShotsChanged()
{
    web_shots_changed();
}

void WebView::GraphsChanged()
{
    web_graphs_changed();
}

void WebView::EndProgram()
{
    // Nothing is resumed after this: the timer stops, and the page says that the program has
    // ended (a page cannot close the tab it was opened in).
    ended_ = true;
    // ended_ is set first, so Handle turns away every event after this, even one from a timer that
    // has already fired.
    web_stop_timer();
    web_end();
}

void WebView::ShowError(const std::string& text)
{
    web_error(text.c_str());
}

void WebView::ShowInformation(const std::string& text)
{
    web_info(text.c_str());
}

void WebView::SetBusyPointer(bool busy)
{
    web_busy(busy);
}

void WebView::WakeAt(std::optional<ActionStack::TimePoint> moment)
{
    // With no moment the lesson needs no wake-up, so any timer already armed is stopped.
    if (!moment) {
        web_stop_timer();
        return;
    }
    // The wait is the action stack's time left until moment, and it is passed on as the page
    // timer's ms argument.
    web_arm_timer(static_cast<double>(lesson_.Actions().Until(*moment).count()));
}

void WebView::PlaceLabel(const std::string& id, float left, float top)
{
    // The user coordinates are stored before the move, so ResizeCanvas can place the label again
    // at a new scale.
    placed_[id] = { left, top };
    // A place far off the canvas (wild inputs put labels at 1e38 units) is held at a distance
    // that the page's coordinates can take; one that is no number goes there too.
    const auto held = [](double pixel) {
        // For example, -5e6 px becomes -100000 and 250 px stays 250; NaN becomes -100000, which
        // puts the label off the canvas at the top left.
        constexpr double Far = 100000;
        return std::isnan(pixel) ? -Far : std::clamp(pixel, -Far, Far);
    };
    const UserScale& scale = canvas_.Scale();
    web_move(id.c_str(), held(scale.ToPixelX(left)), held(scale.ToPixelY(top)));
}
