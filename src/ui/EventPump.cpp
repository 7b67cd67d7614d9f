// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "ui/EventPump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <utility>

namespace {

constexpr std::int64_t TickMs = 10;

} // namespace

EventPump::EventPump(bool& tick, TickSwitch tickSwitch)
    : tick_(tick)
    , tickSwitch_(std::move(tickSwitch))
{ }

void EventPump::SetTickSwitch(TickSwitch tickSwitch)
{
    if (pendingWaits_ > 0)
        tickSwitch_(false);
    tickSwitch_ = std::move(tickSwitch);
    if (pendingWaits_ > 0)
        tickSwitch_(true);
}

void EventPump::OnTick()
{
    ++ticks_;
    tick_ = true;
}

void EventPump::ProcessEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool EventPump::WaitMs(std::int16_t ms, const std::function<bool()>& cutShort)
{
    const std::int64_t start = ticks_;
    if (pendingWaits_++ == 0)
        tickSwitch_(true);
    tick_ = false;
    // The time is counted in ticks since this wait began, not in ticks that this wait saw
    // itself: a wait nested in an event handler may take the ticks meanwhile.
    bool ran = true;
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        tick_ = false;
        if (cutShort && cutShort()) {
            ran = false;
            break;
        }
    } while ((ticks_ - start) * TickMs <= ms);
    if (--pendingWaits_ == 0)
        tickSwitch_(false);
    return ran;
}

void EventPump::AwaitFlightStep(Clock::time_point due)
{
    if (pacedFlights_ && Clock::now() < due)
        WaitUntil(due);
    else
        ProcessEvents();
}

void EventPump::AwaitEvents()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void EventPump::WaitUntil(Clock::time_point moment)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (;;) {
        const auto left = moment - Clock::now();
        if (left <= Clock::duration::zero())
            return;
        // Rounded up, so the wake-up never comes before the moment.
        wake.start(std::chrono::ceil<std::chrono::milliseconds>(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
