// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// One figure of the program next to its floor, measured in the same run: the figure is the
// median of the benchmark named figure, the floor that of the benchmark named floor. measure
// is "time" for the real time per iteration, or the name of a user counter. A budget of 0
// shows the ratio without holding it to one. A figure without a floor (Floor empty) is held to
// MaxRatio as an absolute limit in the measure's unit (microseconds for "time").
struct Budget {
    std::string Label;
    std::string Figure;
    std::string Floor;
    std::string Measure;
    double MaxRatio;
};

// The console output of Google Benchmark, followed by a table of each figure, its floor, their
// ratio and the budget it has to keep. AllKept() tells whether every budget held.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Budget> budgets);

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;
    bool AllKept() const { return allKept_; }

private:
    double Median(const std::string& name, const std::string& measure) const;

    std::vector<Budget> budgets_;
    // Every measure of every benchmark, by the benchmark's family name and arguments: one value
    // per run or repetition.
    std::map<std::string, std::map<std::string, std::vector<double>>> values_;
    bool allKept_ = true;
};

// Runs the benchmarks named on the command line, their repetitions taking turns in random
// order, and reports them with the budgets; the exit status: 0 when every budget held, else 1.
int RunAgainstFloors(int argc, char** argv, std::vector<Budget> budgets);
