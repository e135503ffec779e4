// The parse command's work for a 512-byte file, in process (clear the tree, read the file,
// bind and create the parser, parse, fill some 70 nodes, free), beside the same file read
// and parsed by expat called directly into a bare QTreeWidget.
//   commandBench                         the benchmarks
//   commandBench --probe command|floor   one command, counted by callgrind (see bench/run)
#include <expat.h>
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bareTree.h"
#include "bench/goals.h"
#include "tree/myParser.h"
#include "vcl/TTreeNodes.h"
#include "vcl/TTreeView.h"

namespace {

std::string path;

std::size_t readFile(char (&buffer)[512]) {
    std::FILE* stream = std::fopen(path.c_str(), "r");
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream);
    std::fclose(stream);
    return n;
}

void runCommand(TTreeView& tree) {
    tree.Items().Clear();
    char buffer[512];
    myParser parser(&tree);
    const std::size_t n = readFile(buffer);
    parser.Parse(parser.parserHandle, buffer, int(n), 0);
}

// The floor: the same read, expat created and fed directly into a bare tree.
void runFloor(QTreeWidget& tree) {
    tree.clear();
    char buffer[512];
    BareTree bare{tree};
    XML_Parser parser = XML_ParserCreate(nullptr);
    bare.attach(parser);
    const std::size_t n = readFile(buffer);
    XML_Parse(parser, buffer, int(n), 0);
    XML_ParserFree(parser);
}

void command(benchmark::State& state) {
    TTreeView tree;
    for (auto _ : state)
        runCommand(tree);
    state.counters["nodes"] = double(tree.topLevelItem(0)->childCount());
}

void floor(benchmark::State& state) {
    QTreeWidget tree;
    for (auto _ : state)
        runFloor(tree);
}

BENCHMARK(command)->Unit(benchmark::kMicrosecond);
BENCHMARK(floor)->Unit(benchmark::kMicrosecond);

// The second command of `side`, counted by callgrind: the first has loaded the library and
// left a tree to clear, as in the program.
int probe(const std::string& side) {
    TTreeView ours;
    QTreeWidget bare;
    const bool isCommand = side == "command";
    isCommand ? runCommand(ours) : runFloor(bare);
    CALLGRIND_TOGGLE_COLLECT;
    isCommand ? runCommand(ours) : runFloor(bare);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    path = dir.filePath(QStringLiteral("catalog.xml")).toStdString();
    // Some 40 elements in 512 bytes, as a real catalogue starts.
    std::string text = "<catalog>";
    while (text.size() < 512 - 20)
        text += "<book><t/><a/></book>";
    text.resize(512);
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argv[2]);
    // Its goal is counted in instructions, by bench/run.
    return runWithGoals(argc, argv, [](const GoalReporter&) {});
}
