// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/StartUpWarming.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <utility>

namespace {

// A thread that does work, or none where the system has no thread to give.
template <typename Work> std::jthread Started(Work work)
{
    try {
        return std::jthread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

void StartUpWarming::ReadFontConfiguration()
{
    fonts_ = Started([] { FcInit(); });
}

void StartUpWarming::LoadImageFormats()
{
    // Asking for the format of a picture of our own probes every plugin; the window icon's
    // pictures are read anyway once the window is shown.
    images_ = Started(
        [] { QImageReader(QStringLiteral(":/icons/16/io.github.bowshot.png")).canRead(); });
}

void StartUpWarming::ListFonts()
{
    families_ = Started([] { QFontDatabase::families(); });
}

void StartUpWarming::Finish()
{
    for (std::jthread* work : { &fonts_, &images_, &families_ }) {
        if (work->joinable())
            work->join();
    }
}
