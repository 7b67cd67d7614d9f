// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Start-up to the first frame on the X server, and peak resident memory, of the program (fitted
// to the screen, and at --zoom 1) next to the least Qt Widgets program (a frameless window with
// a label and a button that covers the screen, as the program's window does), all on the X
// server named by DISPLAY (scripts/bench.sh starts an Xvfb of each screen size). Each run starts
// a program afresh, the three taking turns at random: the time runs from just before the process
// is spawned to the moment the X server has carried out its first frame.

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with the xcb platform and reads the "name value" lines it prints.
std::map<std::string, long long> RunOnce(
    const char* program, const char* option, long long& spawnedNs)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Its warnings (no runtime directory under Xvfb, for one) would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env { "QT_QPA_PLATFORM=xcb" };
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv { const_cast<char*>(program) };
    if (option != nullptr) {
        argv.push_back(const_cast<char*>(option));
        argv.push_back(const_cast<char*>("1"));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    spawnedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::map<std::string, long long> values;
    if (failed != 0) {
        close(out[0]);
        return values;
    }
    std::FILE* lines = fdopen(out[0], "r");
    char name[64];
    long long value = 0;
    while (std::fscanf(lines, "%63s %lld", name, &value) == 2)
        values[name] = value;
    std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        values.clear();
    return values;
}

// option: nullptr, or an option of the program given the value 1 ("--zoom 1").
void StartUp(benchmark::State& state, const char* program, const char* option)
{
    for (auto _ : state) {
        long long spawned = 0;
        const auto values = RunOnce(program, option, spawned);
        const auto frame = values.find("first_frame_ns");
        const auto rss = values.find("peak_rss_kb");
        if (frame == values.end() || rss == values.end()) {
            state.SkipWithError("the program showed no frame (is DISPLAY an X server? run the "
                                "program alone to see its messages)");
            break;
        }
        state.SetIterationTime((frame->second - spawned) / 1e9);
        state.counters["peak_rss_kb"] = static_cast<double>(rss->second);
    }
}

constexpr int Runs = 61;

} // namespace

BENCHMARK_CAPTURE(StartUp, minimal, STARTUP_MINIMAL, nullptr)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, fitted, STARTUP_BOWSHOT, nullptr)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, zoom1, STARTUP_BOWSHOT, "--zoom")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The runs of the two programs take turns in random order.
    return RunAgainstFloors(argc, argv,
        {
            { "start-up, fitted (label, button)", "StartUp/fitted", "StartUp/minimal", "time",
                1.3 },
            { "start-up, --zoom 1 (label, button)", "StartUp/zoom1", "StartUp/minimal", "time",
                1.3 },
            { "peak memory after a flight, fitted", "StartUp/fitted", "StartUp/minimal",
                "peak_rss_kb", 1.3 },
            { "peak memory after a flight, --zoom 1", "StartUp/zoom1", "StartUp/minimal",
                "peak_rss_kb", 1.3 },
        });
}
