// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/Lesson.h"
#include "scene/SceneState.h"
#include "web/WebCanvas.h"

#include <array>
#include <map>
#include <optional>
#include <string>

// The main window as a web page: the display of the lesson on the page's elements (found by
// their layout names as element ids) and its <canvas>, with the page's setTimeout as the one
// timer of the long actions. The page's script hands each event to the lesson through the
// functions of WebMain.cpp. It holds nothing of the lesson and no rules of its own.
class WebView : public LessonDisplay {
    // First of all, as the scene below refers to it.
    Lesson lesson_;

public:
    WebView();
    ~WebView() override;

    // Start-up at a canvas of this CSS size and pixel ratio: the scene of the program's start.
    void Start(int canvasWidthPx, int canvasHeightPx, double devicePixelRatio);
    // The canvas at a new size or pixel ratio: the picture painted again, the labels on the
    // canvas at their places.
    void ResizeCanvas(int widthPx, int heightPx, double devicePixelRatio);

    // Hands an event to the lesson; nothing after the program has ended.
    bool Handle(const LessonEvent& event) { return !ended_ && lesson_.Handle(event); }
    ActionStack& Actions() { return lesson_.Actions(); }
    // The Lab's settings the session kept, nothing told.
    void SetLab(World world, bool airResistance) { lesson_.SetLab(world, airResistance); }

    // The lesson's scene, as it stands now.
    SceneState& S;
    WebCanvas& Surface() { return canvas_; }
    bool Ended() const { return ended_; }

    // The display of the lesson.
    Canvas& Picture() override;
    void ShowEnabled(const EnabledStates& states) override;
    void Focus(Control control) override;
    std::optional<Control> FocusedControl() const override;
    void ShowStatus(const std::string& sentence) override;
    void SetLabel(LessonLabel label, const std::string& caption) override;
    void ShowLabel(LessonLabel label, bool visible) override;
    void MoveLabel(LessonLabel label, float left, float top) override;
    float LabelWidth(LessonLabel label) const override;
    float LabelHeight(LessonLabel label) const override;
    void ShotsChanged() override;
    void GraphsChanged() override;
    void ShowError(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    void SetBusyPointer(bool busy) override;
    void WakeAt(std::optional<ActionStack::TimePoint> moment) override;
    void EndProgram() override;

private:
    void PlaceLabel(const std::string& id, float left, float top);

    WebCanvas canvas_;
    // Labels on the canvas by the user coordinates of their upper-left corner.
    std::map<std::string, std::pair<float, float>> placed_;
    bool ended_ = false;
};
