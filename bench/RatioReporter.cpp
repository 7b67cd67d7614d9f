// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
#include "RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

int RunAgainstFloors(int argc, char** argv, std::vector<Budget> budgets)
{
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // The flag goes right after the program name, so every flag given on the command line comes
    // after it; interleave lives to the end of the function, past Initialize and the runs.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter(std::move(budgets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The Google Benchmark flags have been taken out of args by Initialize by now; the exit status
    // rests only on the budgets held to a limit, so a run with none of those returns 0.
    return reporter.AllKept() ? 0 : 1;
}

RatioReporter::RatioReporter(std::vector<Budget> budgets)
    : benchmark::ConsoleReporter(OO_Tabular)
    , budgets_(std::move(budgets))
{ }

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    for (const Run& run : reports) {
        // Aggregate rows (mean, median, stddev of repetitions) and failed runs are skipped, so
        // each median is taken over the raw runs alone.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        // Named without the suffixes of repetitions and manual time.
        std::string name = run.run_name.function_name;
        // Gives keys such as "FlightStep/kept:5", the form the budgets' Figure and Floor use;
        // every repetition of one benchmark lands under the same key.
        if (!run.run_name.args.empty())
            name += "/" + run.run_name.args;
        auto& measures = values_[name];
        // Times in microseconds, whatever unit each benchmark prints in.
        const double seconds
            = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        measures["time"].push_back(seconds * 1e6);
        for (const auto& [counter, value] : run.counters)
            measures[counter].push_back(value.value);
    }
    // The console table is still printed for every row, aggregates included.
    ConsoleReporter::ReportRuns(reports);
}

double RatioReporter::Median(const std::string& name, const std::string& measure) const
{
    const auto bench = values_.find(name);
    // A missing benchmark or measure yields NaN, which makes any budget on it fail its isfinite
    // check.
    if (bench == values_.end())
        return std::numeric_limits<double>::quiet_NaN();
    const auto found = bench->second.find(measure);
    if (found == bench->second.end() || found->second.empty())
        return std::numeric_limits<double>::quiet_NaN();
    // Sorted on a copy, so the stored values keep their order. For {3, 1, 4, 2}: sorted 1, 2, 3,
    // 4, n = 4 is even, the median is (2 + 3) / 2 = 2.5.
    std::vector<double> v = found->second;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nMedians of each figure and of its floor, measured in this run:\n");
    std::fprintf(out, "%-44s %11s %11s %-6s %6s %6s\n", "figure (floor)", "value", "floor", "unit",
        "ratio", "budget");
    for (const Budget& b : budgets_) {
        const double figure = Median(b.Figure, b.Measure);
        const char* unit = b.Measure == "time" ? "us" : "kB";
        if (b.Floor.empty()) {
            // A MaxRatio of 0 or less only prints the row and leaves allKept_ as it is.
            if (b.MaxRatio <= 0) {
                std::fprintf(out, "%-44s %11.1f %11s %-6s %6s %6s  (shown, no budget)\n",
                    b.Label.c_str(), figure, "-", unit, "-", "-");
                continue;
            }
            // An absolute limit: a median of 1500 us against 2000 is kept.
            const bool kept = std::isfinite(figure) && figure <= b.MaxRatio;
            allKept_ = allKept_ && kept;
            std::fprintf(out, "%-44s %11.1f %11s %-6s %6s %6.0f  %s\n", b.Label.c_str(), figure,
                "-", unit, "-", b.MaxRatio, kept ? "kept" : "EXCEEDED");
            continue;
        }
        const double floor = Median(b.Floor, b.Measure);
        // A floor of 0 or NaN makes ratio infinite or NaN, so a budgeted row is EXCEEDED.
        const double ratio = figure / floor;
        if (b.MaxRatio <= 0) {
            std::fprintf(out, "%-44s %11.1f %11.1f %-6s %6.2f %6s  (shown, no budget)\n",
                b.Label.c_str(), figure, floor, unit, ratio, "-");
            continue;
        }
        const bool kept = std::isfinite(ratio) && ratio <= b.MaxRatio;
        allKept_ = allKept_ && kept;
        std::fprintf(out, "%-44s %11.1f %11.1f %-6s %6.2f %6.2f  %s\n", b.Label.c_str(), figure,
            floor, unit, ratio, b.MaxRatio, kept ? "kept" : "EXCEEDED");
    }
    std::fflush(out);
}
