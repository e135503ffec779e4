// The program's resident memory over 1000 "Parse file" commands on a 512-byte file, given as
// a user gives them: the real button, the real dialog, the file's path typed into it key by
// key. Measured after 10 commands that warm up what any first use sets up, and again after
// 500 more; runs on the display in DISPLAY.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "bench/goals.h"
#include "tests/qt/fileDialogDriver.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/qt/peers.h"

namespace {

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Application->CreateForm<TFormMain>(&FormMain);
    vcl::qt::widget(*FormMain).show();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("catalog.xml"));
    QByteArray document = "<catalog>" + QByteArray("<book><title/><author/></book>").repeated(20);
    document = document.left(512);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(document) != 512)
        return 1;
    file.close();

    const auto commands = [&](int count) {
        for (int i = 0; i < count; ++i) {
            FileDialogDriver dialogs(path);
            QTest::mouseClick(&vcl::qt::button(*FormMain->BitBtnGo), Qt::LeftButton);
        }
    };
    commands(10);
    const double warm = residentMegabytes();
    commands(500);
    const double after510 = residentMegabytes();
    commands(500);
    const double after1010 = residentMegabytes();
    std::printf("resident memory: %.1f MB after 10 commands, %.1f MB after 510, %.1f MB after "
                "1010\n",
                warm, after510, after1010);
    const auto growth = [](double from, double to) {
        return from > 0 && to > 0 ? to - from : std::nan("");
    };
    printGoal("memory growth over 500 commands, the name typed (MB)", growth(warm, after510), 0.5);
    printGoal("memory growth from command 510 to 1010 (MB)", growth(after510, after1010), 0.1);
    return vcl::qt::tree(*FormMain->TreeViewMain).topLevelItemCount() == 1 ? 0 : 1;
}
