// myParser filling a shown TTreeView beside expat called directly into a bare QTreeWidget,
// the same document on both sides, from 100 to 1M nodes, every node showing a picture.
//   treeBench                          the benchmarks, the chart's figures and the goals
//   treeBench --probe parser|floor N   one fill of N nodes, counted by callgrind (bench/run)
#include <expat.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QTreeWidget>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bareTree.h"
#include "bench/goals.h"
#include "tree/myParser.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/qt/peers.h"

namespace {

// The depth of each node in document order: a realistic nesting of sections, entries and
// fields, every node with up to ten children, cut off after `nodes`.
std::vector<int> shape(int nodes) {
    std::vector<int> depths;
    auto grow = [&](auto& self, int depth) -> void {
        if (int(depths.size()) >= nodes)
            return;
        depths.push_back(depth);
        const int children = depth < 4 ? 10 - 2 * (depth % 2) : 0;
        for (int child = 0; child < children; ++child)
            self(self, depth + 1);
    };
    while (int(depths.size()) < nodes)
        grow(grow, 0);
    return depths;
}

const std::string names[] = {"section", "entry", "field", "value", "item"};

std::string document(const std::vector<int>& depths) {
    std::string out = "<root>";
    std::vector<int> open;
    auto close = [&] {
        out.append("</").append(names[open.back()]).append(">");
        open.pop_back();
    };
    for (int depth : depths) {
        while (int(open.size()) > depth)
            close();
        out.append("<").append(names[depth]).append(" n=\"1\">");
        open.push_back(depth);
    }
    while (!open.empty())
        close();
    return out + "</root>";
}

struct Case {
    std::vector<int> depths;
    std::string xml;
};

const Case& sized(int nodes) {
    static std::map<int, Case> cases;
    auto& found = cases[nodes];
    if (found.depths.empty()) {
        // The document's root is one node more, on both sides.
        found.depths = shape(nodes - 1);
        found.xml = document(found.depths);
    }
    return found;
}

// Our tree, with the program's pictures, as the form gives it them.
struct PicturedTree {
    PicturedTree() {
        pictures.SetBitmap("IMAGELIST");
        view.SetImages(&pictures);
    }

    TImageList pictures{nullptr};
    TTreeView view{nullptr};
};

// The widget that each side fills.
QTreeWidget& widgetOf(QTreeWidget& tree) {
    return tree;
}
QTreeWidget& widgetOf(PicturedTree& tree) {
    return vcl::qt::tree(tree.view);
}

// Both sides end as a person sees the tree: shown, with the events that sizing the column
// and laying out the rows take handled.
void settle() {
    QCoreApplication::processEvents();
}

void fillWithParser(PicturedTree& tree, const Case& input) {
    myParser parser(&tree.view);
    parser.Parse(parser.parserHandle, input.xml.data(), int(input.xml.size()), 0);
    settle();
}

// The floor: expat called directly into a bare tree.
void fillBare(FloorTree& tree, const Case& input) {
    BareTree bare{tree, bareTreePicture()};
    XML_Parser parser = XML_ParserCreate(nullptr);
    bare.attach(parser);
    XML_Parse(parser, input.xml.data(), int(input.xml.size()), 0);
    XML_ParserFree(parser);
    settle();
}

void clear(QTreeWidget& tree) {
    tree.clear();
    settle();
}

// Fills a shown tree over and over, timing only the filling.
template <class Tree> void fill(benchmark::State& state, void (*fill)(Tree&, const Case&)) {
    const Case& input = sized(int(state.range(0)));
    Tree tree;
    widgetOf(tree).show();
    for (auto _ : state) {
        fill(tree, input);
        state.PauseTiming();
        clear(widgetOf(tree));
        state.ResumeTiming();
    }
}

const std::vector<long> nodeCounts{100, 1'000, 10'000, 100'000, 1'000'000};

// One fill of `nodes` nodes by `side`, "parser" or "floor", counted by callgrind.
int probe(const std::string& side, int nodes) {
    const Case& input = sized(nodes);
    PicturedTree ours;
    FloorTree bare;
    widgetOf(ours).show();
    bare.show();
    settle();
    // Each side's pictures are loaded before anything is counted.
    bareTreePicture();
    CALLGRIND_TOGGLE_COLLECT;
    if (side == "parser")
        fillWithParser(ours, input);
    else
        fillBare(bare, input);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argv[2], std::atoi(argv[3]));
    benchmark::RegisterBenchmark("parserFill", fill<PicturedTree>, fillWithParser)
        ->ArgsProduct({nodeCounts})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bareFill", fill<FloorTree>, fillBare)
        ->ArgsProduct({nodeCounts})
        ->Unit(benchmark::kMillisecond);
    return runWithGoals(argc, argv, [](const GoalReporter& runs) {
        auto perNode = [&](const std::string& side, long nodes) {
            return runs.median(side + "Fill/" + std::to_string(nodes)) / double(nodes);
        };
        // For the chart: nanoseconds per node, ours and the floor.
        for (long nodes : nodeCounts)
            std::printf("per node %ld: %.1f %.1f\n", nodes, perNode("parser", nodes) * 1e6,
                        perNode("bare", nodes) * 1e6);
        // The goals compare fills made back to back: a million nodes once, or ten thousand a
        // hundred times.
        PicturedTree ours;
        FloorTree bare;
        widgetOf(ours).show();
        bare.show();
        auto timed = [](auto& tree, auto fill, int nodes, int times) {
            double seconds = 0;
            for (int time = 0; time < times; ++time) {
                seconds += secondsOf([&] { fill(tree, sized(nodes)); });
                clear(widgetOf(tree));
            }
            return seconds;
        };
        printGoal("tree filling wall time, 1M nodes",
                  pairedRatio(
                      7, [&] { return timed(ours, fillWithParser, 1'000'000, 1); },
                      [&] { return timed(bare, fillBare, 1'000'000, 1); }),
                  1.10);
        printGoal("tree filling, per node at 1M over 10k",
                  pairedRatio(
                      7, [&] { return timed(ours, fillWithParser, 1'000'000, 1); },
                      [&] { return timed(ours, fillWithParser, 10'000, 100); }),
                  1.10);
    });
}
