// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>

class QWidget;

// Writes the bytes to the file whole, or leaves the file as it was. Empty when written, else
// the one sentence that says why not (no room, no permission, no folder).
std::string WriteWhole(const QString& path, const QByteArray& bytes);

// Asks where to save (a dialog of the toolkit's own, "SaveFileDialog", window-modal, that
// returns at once) and hands the chosen path on. filter as the dialog takes it ("PNG images
// (*.png)"), suffix without its dot.
void AskWhereToSave(QWidget* parent, const QString& title, const QString& fileName,
    const QString& filter, const QString& suffix, std::function<void(const QString&)> chosen);
