// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "web/WebView.h"

#include "commands/Commands.h"
#include "commands/ControlTable.h"
#include "commands/Redraw.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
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
// clang-format on

namespace {

// The designed canvas in CSS pixels (15 twips to one).
int DesignPx(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

const char* ReadoutId(Readout label)
{
    switch (label) {
    case Readout::Label2:
        return "Label2";
    case Readout::Label4:
        return "Label4";
    case Readout::Label8:
        return "Label8";
    case Readout::Label10:
        return "Label10";
    case Readout::DotReadout:
        return "DotReadout";
    }
    return "Label2";
}

std::string Label7Id(int index)
{
    return "Label7(" + std::to_string(std::clamp(index, 0, 7)) + ")";
}

} // namespace

WebView::WebView()
    : canvas_(
        DesignPx(SpecNamed("Picture1")->Place.Width), DesignPx(SpecNamed("Picture1")->Place.Height))
{
    inputs_ = { std::string(SpecNamed("Text1(0)")->Caption.English),
        std::string(SpecNamed("Text1(1)")->Caption.English) };
    actions_.WakeChanged = [this] { ArmTimer(); };
}

WebView::~WebView()
{
    actions_.WakeChanged = nullptr;
}

void WebView::Start(int canvasWidthPx, int canvasHeightPx, double devicePixelRatio)
{
    canvas_.Resize(canvasWidthPx, canvasHeightPx, devicePixelRatio);
    // The scene's size is the designed canvas's, whatever the zoom.
    const ControlSpec& picture = *SpecNamed("Picture1");
    StartScene(S, *this, static_cast<std::int16_t>(DesignPx(picture.Place.Width) * TwipsPerPixel),
        static_cast<std::int16_t>(DesignPx(picture.Place.Height) * TwipsPerPixel));
}

void WebView::ResizeCanvas(int widthPx, int heightPx, double devicePixelRatio)
{
    const bool kept = canvas_.Resize(widthPx, heightPx, devicePixelRatio);
    for (const auto& [id, at] : placed_)
        PlaceLabel(id, at.first, at.second);
    if (!kept)
        RedrawScene(S, *this);
}

void WebView::SetInputText(int index, const std::string& text)
{
    inputs_.at(static_cast<std::size_t>(std::clamp(index, 0, 1))) = text;
}

Canvas& WebView::Picture()
{
    return canvas_;
}

EnabledStates WebView::Enabled() const
{
    return enabled_;
}

void WebView::Enable(const EnabledStates& states)
{
    enabled_ = states;
    for (Control control : AllControls)
        web_enable(SpecOf(control).Name, states.Of(control));
}

void WebView::Focus(Control control)
{
    const ControlSpec& row = SpecOf(control);
    if (row.Kind == ControlKind::Button)
        web_focus(row.Name);
}

std::optional<Control> WebView::FocusedControl() const
{
    for (Control control : AllControls) {
        const ControlSpec& row = SpecOf(control);
        if (row.Kind == ControlKind::Button && web_has_focus(row.Name))
            return control;
    }
    return std::nullopt;
}

void WebView::SetStatus(const std::string& sentence)
{
    status_ = sentence;
    web_status(sentence.c_str());
}

std::string WebView::Status() const
{
    return status_;
}

void WebView::SetReadout(Readout label, const std::string& caption)
{
    web_set_text(ReadoutId(label), caption.c_str());
}

void WebView::ShowReadout(Readout label, bool visible)
{
    web_show(ReadoutId(label), visible);
}

void WebView::MoveReadout(Readout label, float left, float top)
{
    PlaceLabel(ReadoutId(label), left, top);
}

float WebView::ReadoutWidth(Readout label) const
{
    return LabelWidth(ReadoutId(label));
}

float WebView::ReadoutHeight(Readout label) const
{
    return LabelHeight(ReadoutId(label));
}

void WebView::ShotsChanged()
{
    web_shots_changed();
}

FlightPace& WebView::Pace()
{
    return pace_;
}

void WebView::EndProgram()
{
    // Nothing is resumed after this: the timer stops, and the page says that the program has
    // ended (a page cannot close the tab it was opened in).
    ended_ = true;
    actions_.WakeChanged = nullptr;
    web_stop_timer();
    web_end();
}

void WebView::SetMessage(const std::string& caption)
{
    web_set_text("Label9", caption.c_str());
}

void WebView::ShowMessage(bool visible)
{
    messageVisible_ = visible;
    web_show("Label9", visible);
}

bool WebView::MessageVisible() const
{
    return messageVisible_;
}

void WebView::SetLabel7(int index, const std::string& caption)
{
    web_set_text(Label7Id(index).c_str(), caption.c_str());
}

void WebView::ShowLabel7(int index, bool visible)
{
    web_show(Label7Id(index).c_str(), visible);
}

void WebView::MoveLabel7(int index, float left, float top)
{
    PlaceLabel(Label7Id(index), left, top);
}

float WebView::Label7Width(int index) const
{
    return LabelWidth(Label7Id(index));
}

float WebView::Label7Height(int index) const
{
    return LabelHeight(Label7Id(index));
}

std::string WebView::AngleText() const
{
    return inputs_[0];
}

std::string WebView::SpeedText() const
{
    return inputs_[1];
}

void WebView::ShowError(const std::string& text)
{
    web_error(text.c_str());
}

ActionStack& WebView::Actions()
{
    return actions_;
}

void WebView::SetBusyPointer(bool busy)
{
    web_busy(busy);
}

void WebView::ArmTimer()
{
    const std::optional<ActionStack::TimePoint> wake = actions_.NextWake();
    if (!wake) {
        web_stop_timer();
        return;
    }
    // Rounded up, so the wake-up never comes before its moment.
    const auto left = std::chrono::duration<double, std::milli>(*wake - actions_.Now()).count();
    web_arm_timer(std::max(0.0, std::ceil(left)));
}

void WebView::WakeUp()
{
    if (!ended_)
        actions_.Resume();
}

void WebView::PlaceLabel(const std::string& id, float left, float top)
{
    placed_[id] = { left, top };
    // A place far off the canvas (wild inputs put labels at 1e38 units) is held at a distance
    // that the page's coordinates can take; one that is no number goes there too.
    const auto held = [](double pixel) {
        constexpr double Far = 100000;
        return std::isnan(pixel) ? -Far : std::clamp(pixel, -Far, Far);
    };
    const UserScale& scale = canvas_.Scale();
    web_move(id.c_str(), held(scale.ToPixelX(left)), held(scale.ToPixelY(top)));
}

float WebView::LabelWidth(const std::string& id) const
{
    return static_cast<float>(canvas_.Scale().FromPixelsW(web_width(id.c_str())));
}

float WebView::LabelHeight(const std::string& id) const
{
    return static_cast<float>(canvas_.Scale().FromPixelsH(web_height(id.c_str())));
}
