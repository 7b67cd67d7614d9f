// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Catalogue.h"

#include <QString>
#include <QUrl>

#include <vector>

class QWidget;

// One key of the program and what it does, as the Keys window lists it.
struct KeyHelp {
    Message Key;
    Message Does;
};

// Every key of the desktop program, in the order the Keys window shows them: the rows of the
// core's KeysList that the desktop has.
const std::vector<KeyHelp>& ProgramKeys();

// Where the guide is read from: the installed documentation beside the program
// (../share/doc/bowshot/guide.md from the program's folder) when it is there, else the copy
// built into the program. Its pictures are found beside it.
QUrl GuideSource();

// The text of the About box: name and version, what the program is, its copyright, its licence
// and the Qt versions it was built with and runs on (rich text).
QString AboutText();

// Each opens its window over parent, made when first asked for, or raises it when it is open
// already; zoom sizes its text as the form's. Each returns its window (named "Keys", "Guide",
// "About" by objectName).
QWidget* ShowKeys(QWidget* parent, double zoom);
QWidget* ShowGuide(QWidget* parent, double zoom);
QWidget* ShowAbout(QWidget* parent, double zoom);
