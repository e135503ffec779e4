// Start-up of the whole program, from exec to its first painted frame and exit, beside a
// minimal Qt program showing the same widgets; runs on the display in DISPLAY.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/goals.h"

extern char** environ;

namespace {

// One start of `program`: the seconds it took, and its peak resident memory in KiB.
struct Start {
    double seconds;
    double peakKiB;
};

Start start(const char* program) {
    const auto begin = std::chrono::steady_clock::now();
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        std::exit(1);
    }
    int status;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return {took.count(), double(usage.ru_maxrss)};
}

void starts(benchmark::State& state, const char* program) {
    for (auto _ : state)
        state.SetIterationTime(start(program).seconds);
}

void program(benchmark::State& state) {
    starts(state, PROBE_PROGRAM);
}

void floor(benchmark::State& state) {
    starts(state, FLOOR_PROGRAM);
}

BENCHMARK(program)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWithGoals(argc, argv, [](const GoalReporter&) {
        // Starts of the two side by side, in alternating order: 81 of each.
        std::vector<double> oursPeak, floorPeak;
        const double wall = pairedRatio(
            81,
            [&] {
                const Start ours = start(PROBE_PROGRAM);
                oursPeak.push_back(ours.peakKiB);
                return ours.seconds;
            },
            [&] {
                const Start bare = start(FLOOR_PROGRAM);
                floorPeak.push_back(bare.peakKiB);
                return bare.seconds;
            });
        printGoal("start-up median wall time, paired runs", wall, 1.03);
        printGoal("start-up peak memory", ratioOf(medianOf(oursPeak), medianOf(floorPeak)), 1.00);
    });
}
