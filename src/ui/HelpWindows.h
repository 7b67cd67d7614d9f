// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include "scene/Catalogue.h"

#include <QString>
#include <QUrl>

#include <string_view>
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

// Where the guide in a language is read from: its translation (guide.LANG.md) where there is
// one, else the English guide (guide.md); each from the installed documentation beside the
// program (../share/doc/bowshot/ from the program's folder) when it is there, else from the copy
// built into the program. Its pictures are found beside it.
QUrl GuideSource(std::string_view language);

// The text of the About box: name and version, what the program is, its copyright, its licence
// and the Qt versions it was built with and runs on (rich text).
QString AboutText();

// Each opens its window over parent, made when first asked for, or raises it when it is open
// already; zoom sizes its text as the form's. The guide is the one in the language in force. Each
// returns its window (named "Keys", "Guide", "About" by objectName).
QWidget* ShowKeys(QWidget* parent, double zoom);
QWidget* ShowGuide(QWidget* parent, double zoom);
QWidget* ShowAbout(QWidget* parent, double zoom);
