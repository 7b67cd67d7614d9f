// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Instrument.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QTableView;

// The shot table as the toolkit's views show it: its columns and cells come from the core's
// model, row by row as the view asks, so a long session opens at once.
class ShotTableModel : public QAbstractTableModel {
public:
    explicit ShotTableModel(const std::vector<ShotRow>& rows, QObject* parent = nullptr);
    // Takes in the rows added since it last looked.
    void Refresh();
    // Its font, rows and size at the form's zoom.
    void SetZoom(double zoom);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const std::vector<ShotRow>& rows_;
    int shown_ = 0;
};

// The Shots window (Escape closes it): every shot of the session. Ctrl+C (and its Copy button)
// copies the selected rows, or all of them, as tab-separated text with a header row; "Save as CSV…"
// writes the whole table as CSV. A file that cannot be written is told in one sentence through
// showError.
class ShotsWindow : public QWidget {
public:
    ShotsWindow(const std::vector<ShotRow>& rows, std::function<void(const std::string&)> showError,
        QWidget* parent);
    void Refresh();
    // Its font, rows and size at the form's zoom.
    void SetZoom(double zoom);
    // The text that Ctrl+C puts on the clipboard.
    std::string SelectedText() const;
    void CopySelected();
    void SaveCsv(const QString& path);

private:
    const std::vector<ShotRow>& rows_;
    std::function<void(const std::string&)> showError_;
    void FitToColumns();

    ShotTableModel* model_;
    QTableView* table_;
    double zoom_ = 0; // none set yet: the toolkit's own sizes
};
