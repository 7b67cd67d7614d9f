// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "draw/GraphDrawing.h"
#include "scene/Instrument.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class ImageCanvas;
class QLabel;

// The graphs as a picture that fills the widget: drawn again whole, at the widget's size and
// the screen's pixel ratio, whenever it is told that what they show has changed.
class GraphsSheet : public QWidget {
public:
    GraphsSheet(const Instrument& in, QWidget* parent);
    ~GraphsSheet() override;
    // Draws the graphs again now (a step of a flight in the air only adds its segments); the
    // widget shows them at its next paint.
    void Redraw();
    // The picture as drawn last, at the screen's pixel ratio.
    const QImage& Image() const;
    // Text size of the graphs in logical pixels.
    void SetTextSize(double pixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const Instrument& in_;
    std::unique_ptr<ImageCanvas> canvas_;
    GraphsDrawn drawn_; // what canvas_ holds
    double textSize_ = 14;
};

// The Graphs window (Escape closes it): x, y, vx and vy against t for the trails on the canvas, and
// the moment read out there marked on them. Ctrl+C (and its Copy button) copies the latest flight's
// steps as tab-separated text; the steps save as CSV and the graphs as PNG, a file that cannot be
// written told in one sentence through showError.
class GraphsWindow : public QWidget {
public:
    GraphsWindow(
        const Instrument& in, std::function<void(const std::string&)> showError, QWidget* parent);
    // What the graphs show has changed: drawn again if the window is on show.
    void Refresh();
    // Its fonts and size at the form's zoom.
    void SetZoom(double zoom);
    // The text that Ctrl+C puts on the clipboard; empty before the first flight.
    std::string StepsTextToCopy() const;
    void CopySteps();
    void SaveCsv(const QString& path);
    void SavePng(const QString& path);
    GraphsSheet* Sheet() const { return sheet_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Instrument& in_;
    std::function<void(const std::string&)> showError_;
    GraphsSheet* sheet_;
    QLabel* hint_;
    double zoom_ = 0; // none set yet: the toolkit's own sizes
};
