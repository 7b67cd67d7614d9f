// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Waits until the X server has carried out every request sent so far: it answers requests in
// order, so once the answer to a request sent last has come, the frame's pixels are on the
// screen. Without an X connection (another platform) it returns at once.
void WaitForXServer()
{
    const auto* x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace

FirstFrameProbe::FirstFrameProbe(std::function<void()> then)
    : then_(std::move(then))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Paint) {
        seen_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The frame is flushed to the window system after all its paint events.
        QTimer::singleShot(0, this, [this] {
            WaitForXServer();
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first_frame_ns %lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            then_();
        });
    }
    return QObject::eventFilter(watched, event);
}

void PrintPeakResidentMemory()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::printf("peak_rss_kb %lld\n", std::stoll(line.substr(6)));
            std::fflush(stdout);
            return;
        }
    }
}
