// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "commands/Lesson.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A display of the lesson that draws on a canvas of the test's choosing and keeps what it is
// told: the fields hold what is on show now, the lists every sentence, caption and box in the
// order they came.
class RecordingDisplay : public LessonDisplay {
public:
    struct Shown {
        std::string caption;
        bool visible = false;
        float left = 0, top = 0;
    };

    explicit RecordingDisplay(Canvas& picture)
        : picture_(picture)
    { }

    EnabledStates enabled;
    std::optional<Control> focus; // where the focus is now
    std::vector<Control> focused; // every control the focus came to, in order
    std::string status;
    std::vector<std::string> statuses;
    std::map<LessonLabel, Shown> labels;
    std::vector<std::pair<LessonLabel, std::string>> captions; // of every label, in order
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    bool busy = false;
    bool ended = false;
    int shotsChanged = 0;
    int graphsChanged = 0;
    std::function<void()> onGraphsChanged; // run at each change told, as a window would redraw
    std::optional<ActionStack::TimePoint> wake; // where the front end's timer is armed
    // Scene units: the read-outs and the message line, and the labels of the worked solutions.
    float readoutWidth = 1335, readoutHeight = 210;
    float label7Width = 1500, label7Height = 285;

    const Shown& Label(LessonLabel label) { return labels[label]; }

    Canvas& Picture() override { return picture_; }
    void ShowEnabled(const EnabledStates& states) override
    {
        enabled = states;
        // As the toolkit does, a button that loses its focus by being withdrawn hands it on
        // to the next in the focus chain, which after SHOOT is QUIT.
        if (focus && !states.Of(*focus)) {
            focus = Control::Command3;
            focused.push_back(Control::Command3);
        }
    }
    void Focus(Control control) override
    {
        focus = control;
        focused.push_back(control);
    }
    std::optional<Control> FocusedControl() const override { return focus; }
    void ShowStatus(const std::string& sentence) override
    {
        status = sentence;
        statuses.push_back(sentence);
    }
    void SetLabel(LessonLabel label, const std::string& caption) override
    {
        labels[label].caption = caption;
        captions.emplace_back(label, caption);
    }
    void ShowLabel(LessonLabel label, bool visible) override { labels[label].visible = visible; }
    void MoveLabel(LessonLabel label, float left, float top) override
    {
        labels[label].left = left;
        labels[label].top = top;
    }
    float LabelWidth(LessonLabel label) const override
    {
        return label >= LessonLabel::Label7First ? label7Width : readoutWidth;
    }
    float LabelHeight(LessonLabel label) const override
    {
        return label >= LessonLabel::Label7First ? label7Height : readoutHeight;
    }
    void ShotsChanged() override { ++shotsChanged; }
    void GraphsChanged() override
    {
        ++graphsChanged;
        if (onGraphsChanged)
            onGraphsChanged();
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowInformation(const std::string& text) override { informations.push_back(text); }
    void SetBusyPointer(bool on) override { busy = on; }
    void WakeAt(std::optional<ActionStack::TimePoint> moment) override { wake = moment; }
    void EndProgram() override { ended = true; }

private:
    Canvas& picture_;
};
