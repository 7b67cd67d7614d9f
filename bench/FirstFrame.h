// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <QObject>

#include <functional>

// Start-up probe for the benchmarks: catches the first paint event of the program's widgets
// and, once that frame has been handed to the window system (when the event loop next turns),
// writes "first_frame_ns <steady clock>" on the standard output and calls then. The steady
// clock is CLOCK_MONOTONIC, the clock the launching benchmark reads before it starts the
// program.
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(std::function<void()> then);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> then_;
    bool seen_ = false;
};

// Writes "peak_rss_kb <VmHWM>", the peak resident memory of this process so far.
void PrintPeakResidentMemory();
