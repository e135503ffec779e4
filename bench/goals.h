#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The median of `values`, the upper one of an even count.
inline double medianOf(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Prints the runs as the console reporter does and keeps every repetition's figures per
// benchmark, so that the program can compare benchmarks measured in the same run.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            auto& figures = runsByName[run.run_name.function_name +
                                       (run.run_name.args.empty() ? "" : "/" + run.run_name.args)];
            figures["time"].push_back(run.GetAdjustedRealTime());
            for (const auto& [name, counter] : run.counters)
                figures[name].push_back(counter.value);
        }
    }

    // The median, or the least, of a figure ("time" or a counter) over the repetitions.
    double median(const std::string& benchmark, const std::string& figure = "time") const {
        return medianOf(at(benchmark, figure));
    }
    double min(const std::string& benchmark, const std::string& figure = "time") const {
        const std::vector<double>& values = at(benchmark, figure);
        return *std::min_element(values.begin(), values.end());
    }
    double max(const std::string& benchmark, const std::string& figure = "time") const {
        const std::vector<double>& values = at(benchmark, figure);
        return *std::max_element(values.begin(), values.end());
    }

    // How much each benchmark's time moved over its repetitions, relative to its median.
    void printNoise() const {
        // The console reporter may leave a colour reset at the start of the line.
        std::printf("\n");
        for (const auto& [benchmark, figures] : runsByName)
            std::printf("noise %s: min %.3f, median 1, max %.3f\n", benchmark.c_str(),
                        min(benchmark) / median(benchmark), max(benchmark) / median(benchmark));
    }

private:
    const std::vector<double>& at(const std::string& benchmark, const std::string& figure) const {
        static const std::vector<double> none{0.0};
        const auto found = runsByName.find(benchmark);
        if (found == runsByName.end() || !found->second.count(figure))
            return none;
        return found->second.at(figure);
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> runsByName;
};

// ours / floor; not a number when either side has no figure above 0 (it was not measured: a
// reporter that has no figure gives 0, a failed run none).
inline double ratioOf(double ours, double floor) {
    return ours > 0 && floor > 0 && std::isfinite(ours) && std::isfinite(floor) ? ours / floor
                                                                                : std::nan("");
}

// The median of `pairs` ratios ours() / floor(), the two run back to back in alternating
// order; each returns the seconds it took. This machine's speed drifts by tens of per cent
// within seconds, far more than the differences measured, so only neighbours compare.
// Not a number when a side was not measured at all.
template <class Ours, class Floor> double pairedRatio(int pairs, Ours ours, Floor floor) {
    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        double oursTime, floorTime;
        if (pair % 2) {
            oursTime = ours();
            floorTime = floor();
        } else {
            floorTime = floor();
            oursTime = ours();
        }
        ratios.push_back(ratioOf(oursTime, floorTime));
    }
    if (std::any_of(ratios.begin(), ratios.end(), [](double ratio) { return std::isnan(ratio); }))
        return std::nan("");
    return medianOf(ratios);
}

// The seconds that `work` takes.
template <class Work> double secondsOf(Work work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The line of a goal: "<goal>: <figure> (goal <= <bound>) met", or "missed"; a figure that
// is not a number was not measured, and misses: "<goal>: not measured (goal <= <bound>) missed".
inline std::string goalLine(const std::string& goal, double figure, double bound) {
    char line[256];
    if (std::isnan(figure))
        std::snprintf(line, sizeof line, "%s: not measured (goal <= %.2f) missed", goal.c_str(),
                      bound);
    else
        std::snprintf(line, sizeof line, "%s: %.3f (goal <= %.2f) %s", goal.c_str(), figure, bound,
                      figure <= bound ? "met" : "missed");
    return line;
}

inline void printGoal(const std::string& goal, double figure, double bound) {
    std::printf("%s\n", goalLine(goal, figure, bound).c_str());
}

// Runs the benchmarks given on the command line (repeated, in random order, unless the
// command line says otherwise), then `goals` with what they measured.
template <class Goals> int runWithGoals(int argc, char** argv, Goals goals) {
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=10";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    reporter.printNoise();
    goals(reporter);
    return 0;
}
