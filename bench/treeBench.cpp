// myParser filling a TTreeView, and the tree being cleared, beside a bare loop that appends
// QTreeWidgetItems in the same shape to a QTreeWidget, for 10k, 100k and 1M nodes.
#include <QApplication>
#include <QTreeWidget>

#include <map>
#include <string>
#include <vector>

#include "bench/goals.h"
#include "tree/myParser.h"
#include "vcl/TTreeView.h"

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

void fillWithParser(TTreeView& tree, const Case& input) {
    myParser parser(&tree);
    parser.Parse(parser.parserHandle, input.xml.data(), int(input.xml.size()), 0);
}

void fillBare(QTreeWidget& tree, const Case& input) {
    std::vector<QTreeWidgetItem*> open{new QTreeWidgetItem(QStringList(QStringLiteral("root")))};
    tree.addTopLevelItem(open.back());
    for (int depth : input.depths) {
        open.resize(depth + 1);
        auto* item = new QTreeWidgetItem(QStringList(QString::fromUtf8(names[depth])));
        open.back()->addChild(item);
        open.push_back(item);
    }
}

void clearView(TTreeView& tree) {
    tree.Items().Clear();
}

void clearBare(QTreeWidget& tree) {
    tree.clear();
}

// Runs `work`, timed only when `timed` is set.
template <class Work> void run(benchmark::State& state, bool timed, Work work) {
    if (!timed)
        state.PauseTiming();
    work();
    if (!timed)
        state.ResumeTiming();
}

// Fills and clears a tree over and over, timing the one or the other.
template <class Tree>
void fillAndClear(benchmark::State& state, void (*fill)(Tree&, const Case&), void (*clear)(Tree&),
                  bool timeFill) {
    const Case& input = sized(int(state.range(0)));
    Tree tree;
    for (auto _ : state) {
        run(state, timeFill, [&] { fill(tree, input); });
        run(state, !timeFill, [&] { clear(tree); });
    }
}

const std::vector<long> nodeCounts{10'000, 100'000, 1'000'000};

void registerBenchmarks() {
    for (bool timeFill : {true, false}) {
        const std::string work = timeFill ? "Fill" : "Clear";
        benchmark::RegisterBenchmark(("parser" + work).c_str(), fillAndClear<TTreeView>,
                                     fillWithParser, clearView, timeFill)
            ->ArgsProduct({nodeCounts})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("bare" + work).c_str(), fillAndClear<QTreeWidget>, fillBare,
                                     clearBare, timeFill)
            ->ArgsProduct({nodeCounts})
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerBenchmarks();
    return runWithGoals(argc, argv, [](const GoalReporter& runs) {
        auto perNode = [&](const std::string& benchmark, long nodes) {
            return runs.median(benchmark + '/' + std::to_string(nodes)) / double(nodes);
        };
        for (const char* work : {"Fill", "Clear"}) {
            const std::string ours = std::string("parser") + work;
            const std::string floor = std::string("bare") + work;
            const std::string what = std::string(work) == "Fill" ? "filling" : "clearing";
            for (long nodes : nodeCounts)
                printGoal("myParser " + what + " " + std::to_string(nodes) + " nodes, per node",
                          perNode(ours, nodes) / perNode(floor, nodes), 1.2);
            printGoal("myParser " + what + ", per node at 100k over 10k",
                      perNode(ours, 100'000) / perNode(ours, 10'000), 1.2);
        }
    });
}
