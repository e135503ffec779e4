// The benchmarks' own logic, on made-up figures: a goal line says "missed" when our side is
// slower than its bound allows, or when a side was not measured at all.
#include <doctest/doctest.h>

#include <cmath>
#include <string>

#include "bench/goals.h"

TEST_CASE("a goal line says met or missed") {
    const struct {
        std::string row;
        double figure;
        std::string line;
    } rows[] = {
        {"under the bound", 1.00, "g: 1.000 (goal <= 1.03) met"},
        {"at the bound", 1.03, "g: 1.030 (goal <= 1.03) met"},
        {"over the bound", 1.04, "g: 1.040 (goal <= 1.03) missed"},
        {"our side not measured", ratioOf(0, 5), "g: not measured (goal <= 1.03) missed"},
        {"the floor not measured", ratioOf(5, 0), "g: not measured (goal <= 1.03) missed"},
        {"a side that is no number", ratioOf(std::nan(""), 5),
         "g: not measured (goal <= 1.03) missed"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        CHECK(goalLine("g", row.figure, 1.03) == row.line);
    }
}

TEST_CASE("a paired ratio is the median of the pairs, and unmeasured when a side is") {
    int run = 0;
    // Ours takes 1, 2, 3, ... seconds in turn, the floor always 1: ratios 1 to 5, median 3.
    CHECK(pairedRatio(
              5, [&] { return double(++run); }, [] { return 1.0; }) == 3.0);
    CHECK(std::isnan(pairedRatio(
        3, [] { return 0.0; }, [] { return 1.0; })));
    CHECK(std::isnan(pairedRatio(
        3, [] { return 1.0; }, [] { return 0.0; })));
}
