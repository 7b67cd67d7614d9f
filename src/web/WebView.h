// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/MainView.h"
#include "scene/SceneState.h"
#include "web/WebCanvas.h"

#include <array>
#include <map>
#include <optional>
#include <string>

// The main window as a web page: the view that the commands and the worked solutions talk to,
// on the page's elements (found by their layout names as element ids) and its <canvas>. It owns
// the one scene state and the long actions, whose one timer is the page's setTimeout; the
// page's script wires each event to the command through the functions of WebMain.cpp. It holds
// no rules of its own.
class WebView : public MainView {
public:
    WebView();
    ~WebView() override;

    // Start-up at a canvas of this CSS size and pixel ratio: the scene of the program's start.
    void Start(int canvasWidthPx, int canvasHeightPx, double devicePixelRatio);
    // The canvas at a new size or pixel ratio: the picture painted again, the labels on the
    // canvas at their places.
    void ResizeCanvas(int widthPx, int heightPx, double devicePixelRatio);
    // The page's timer has run out: the long action on top goes on if it is due.
    void WakeUp();
    // An input's text as the page has it now.
    void SetInputText(int index, const std::string& text);

    SceneState S;
    WebCanvas& Surface() { return canvas_; }
    bool Ended() const { return ended_; }

    // The view of the commands.
    Canvas& Picture() override;
    EnabledStates Enabled() const override;
    void Enable(const EnabledStates& states) override;
    void Focus(Control control) override;
    std::optional<Control> FocusedControl() const override;
    void SetStatus(const std::string& sentence) override;
    std::string Status() const override;
    void SetReadout(Readout label, const std::string& caption) override;
    void ShowReadout(Readout label, bool visible) override;
    void MoveReadout(Readout label, float left, float top) override;
    float ReadoutWidth(Readout label) const override;
    float ReadoutHeight(Readout label) const override;
    FlightPace& Pace() override;
    void ShotsChanged() override;
    void EndProgram() override;

    // The view of the worked solutions.
    void SetMessage(const std::string& caption) override;
    void ShowMessage(bool visible) override;
    bool MessageVisible() const override;
    void SetLabel7(int index, const std::string& caption) override;
    void ShowLabel7(int index, bool visible) override;
    void MoveLabel7(int index, float left, float top) override;
    float Label7Width(int index) const override;
    float Label7Height(int index) const override;
    std::string AngleText() const override;
    std::string SpeedText() const override;
    void ShowError(const std::string& text) override;
    ActionStack& Actions() override;
    void SetBusyPointer(bool busy) override;

private:
    void ArmTimer();
    void PlaceLabel(const std::string& id, float left, float top);
    float LabelWidth(const std::string& id) const;
    float LabelHeight(const std::string& id) const;

    WebCanvas canvas_;
    EnabledStates enabled_;
    ActionStack actions_;
    FlightPace pace_;
    std::string status_;
    bool messageVisible_ = false;
    std::array<std::string, 2> inputs_;
    // Labels on the canvas by the user coordinates of their upper-left corner.
    std::map<std::string, std::pair<float, float>> placed_;
    bool ended_ = false;
};
