// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The bowshot developers
// Start-up to the first frame shown, and peak resident memory, of the program next to the
// least Qt Widgets program (a frameless window with a label and a button that covers the
// screen, as the program's window does), both on the X server named by DISPLAY
// (scripts/bench.sh starts an Xvfb). Each run starts the program afresh: the time runs from
// just before the process is spawned to the moment it reports its first frame flushed.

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
std::map<std::string, long long> RunOnce(const char* program, long long& spawnedNs)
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
    char* argv[] = { const_cast<char*>(program), nullptr };
    pid_t pid = 0;
    spawnedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                    .count();
    const int failed = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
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

void StartUp(benchmark::State& state, const char* program)
{
    for (auto _ : state) {
        long long spawned = 0;
        const auto values = RunOnce(program, spawned);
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

BENCHMARK_CAPTURE(StartUp, minimal, STARTUP_MINIMAL)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, bowshot, STARTUP_BOWSHOT)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(Runs)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The runs of the two programs take turns in random order.
    return RunAgainstFloors(argc, argv,
        {
            { "start-up to the first frame (label, button)", "StartUp/bowshot", "StartUp/minimal",
                "time", 1.3 },
            { "peak memory after a flight (label, button)", "StartUp/bowshot", "StartUp/minimal",
                "peak_rss_kb", 1.3 },
        });
}
