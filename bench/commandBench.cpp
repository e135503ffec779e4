// The program's own "Parse file" command on a 512-byte file (TFormMain::BitBtnGoClick: clear
// the tree, pick the file in the open dialog, read it, bind and create the parser, parse
// into some 70 nodes, free), beside a command written the ordinary way: the same dialog,
// kept from one command to the next as the program keeps its own, answered the same way,
// then fopen/fread and expat called directly into a bare QTreeWidget. Both dialogs are
// answered as the tests answer them: the file's path typed into the name field, then Enter.
//   commandBench                         the benchmarks
//   commandBench --probe command|floor   one command, counted by callgrind (see bench/run)
#include <expat.h>
#include <valgrind/callgrind.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/bareTree.h"
#include "bench/goals.h"
#include "tests/qt/fileDialogDriver.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/qt/peers.h"

namespace {

QString path;

void runCommand() {
    FileDialogDriver dialogs(path);
    FormMain->BitBtnGoClick(FormMain->BitBtnGo);
}

// The floor: the same window's tree and a dialog of its own, made once and shown for each
// command, the name it shows selected as the program's is; the command written the ordinary
// way.
struct BareWindow {
    QWidget window;
    FloorTree tree{&window};
    QFileDialog dialog{&window};
    QLineEdit* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
};

void runFloor(BareWindow& bare) {
    FileDialogDriver dialogs(path);
    bare.tree.clear();
    bare.name->selectAll();
    if (bare.dialog.exec() != QDialog::Accepted)
        return;
    const QString name = bare.dialog.selectedFiles().value(0);
    char buffer[512];
    std::FILE* stream = std::fopen(name.toLocal8Bit().constData(), "r");
    if (!stream)
        return;
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream);
    std::fclose(stream);
    BareTree filler{bare.tree, bareTreePicture()};
    XML_Parser parser = XML_ParserCreate(nullptr);
    filler.attach(parser);
    XML_Parse(parser, buffer, int(n), 0);
    XML_ParserFree(parser);
}

void command(benchmark::State& state) {
    for (auto _ : state)
        runCommand();
    state.counters["nodes"] =
        double(vcl::qt::tree(*FormMain->TreeViewMain).topLevelItem(0)->childCount());
}

void floor(benchmark::State& state) {
    BareWindow bare;
    for (auto _ : state)
        runFloor(bare);
    state.counters["nodes"] = double(bare.tree.topLevelItem(0)->childCount());
}

BENCHMARK(command)->Unit(benchmark::kMillisecond);
BENCHMARK(floor)->Unit(benchmark::kMillisecond);

// The second command of `side`, counted by callgrind: the first has loaded the library,
// made the dialog and left a tree to clear, as in the program. In between, the dialog's
// model takes in what its thread found in the folder.
int probe(const std::string& side) {
    BareWindow bare;
    const bool isCommand = side == "command";
    isCommand ? runCommand() : runFloor(bare);
    QTest::qWait(500);
    CALLGRIND_TOGGLE_COLLECT;
    isCommand ? runCommand() : runFloor(bare);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->CreateForm<TFormMain>(&FormMain);
    vcl::qt::widget(*FormMain).show();
    // The dialogs open in a folder of the file alone.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    path = dir.filePath(QStringLiteral("catalog.xml"));
    // Some 40 elements in 512 bytes, as a real catalogue starts.
    std::string text = "<catalog>";
    while (text.size() < 512 - 20)
        text += "<book><t/><a/></book>";
    text.resize(512);
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    if (argc == 3 && std::strcmp(argv[1], "--probe") == 0)
        return probe(argv[2]);
    // Its goal is counted in instructions, by bench/run.
    return runWithGoals(argc, argv, [](const GoalReporter&) {});
}
