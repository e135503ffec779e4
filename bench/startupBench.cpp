// Start-up of the whole program, from exec to its first painted frame and exit, beside a
// minimal Qt program showing the same widgets; runs on the display in DISPLAY.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

#include "bench/goals.h"

extern char** environ;

namespace {

void start(benchmark::State& state, const char* program) {
    double peakKiB = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        char* argv[] = {const_cast<char*>(program), nullptr};
        pid_t child;
        if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(took.count());
        peakKiB = std::max(peakKiB, double(usage.ru_maxrss));
    }
    state.counters["peakKiB"] = peakKiB;
}

void program(benchmark::State& state) {
    start(state, PROBE_PROGRAM);
}

void floor(benchmark::State& state) {
    start(state, FLOOR_PROGRAM);
}

BENCHMARK(program)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWithGoals(argc, argv, [](const GoalReporter& runs) {
        printGoal("start-up minimum wall time", runs.min("program") / runs.min("floor"), 1.05);
        printGoal("start-up peak memory",
                  runs.median("program", "peakKiB") / runs.median("floor", "peakKiB"), 1.02);
    });
}
