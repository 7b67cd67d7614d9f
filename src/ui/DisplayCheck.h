// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QString>

// Why the toolkit could not show a window on the platform it would choose, as one sentence
// without a full stop ("no display could be opened: ..."), or an empty string when it could.
// The toolkit ends the process with an abort when its platform cannot connect; this asks the
// same question first, so that the program can say it in its own words.
//
// The platform is the -platform option, else QT_QPA_PLATFORM, else the toolkit's default (Wayland
// before X11 in a Wayland session). A list "a;b" is tried in order, as the toolkit does. X11 is
// asked whether its display answers (xDisplay is the -display option, else DISPLAY); Wayland
// whether the socket of WAYLAND_DISPLAY exists (not whether the toolkit's Wayland plugin is
// installed); any other platform (offscreen, minimal, eglfs, ...) is taken to work.
QString DisplayProblem(const QString& platformOption, const QString& xDisplayOption);
