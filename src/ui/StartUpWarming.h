// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <thread>

// Work that the toolkit would otherwise do on the main thread the first time it needs it, done
// meanwhile on another core, so that building the window does not wait for it. Each step is
// only a head start: the toolkit's own first use finds the work done, or waits for it, or does
// it itself where no thread could be started.
class StartUpWarming {
public:
    // fontconfig reads its configuration and its caches of the installed fonts. Started just
    // before the application object, which asks fontconfig nothing (the first font of the
    // window does), and only then: the toolkit gives the configuration back when it ends.
    void ReadFontConfiguration();
    // The image format plugins, which the first picture read from a file loads, every one of
    // them (the menu bar's icons are read as it is made). Once the application object is there
    // to say where plugins are.
    void LoadImageFormats();
    // The toolkit's list of the installed fonts, which the window's first font asks for; made
    // while the window builds its menu bar. Once the application object is there.
    void ListFonts();
    // Waits for the work started: before the application object ends.
    void Finish();

private:
    std::jthread fonts_;
    std::jthread images_;
    std::jthread families_;
};
