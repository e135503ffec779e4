// The program's resident memory over 500 "Parse file" commands on a 512-byte file, given as
// a user gives them: the real button, the real dialog answered with the file's path. Measured
// after 10 commands that warm up what any first use sets up; runs on the display in DISPLAY.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "bench/goals.h"
#include "tests/fileDialogDriver.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/qt/native.h"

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
    const double before = residentMegabytes();
    commands(500);
    const double after = residentMegabytes();
    std::printf("resident memory: %.1f MB after 10 commands, %.1f MB after 510\n", before, after);
    printGoal("memory growth over 500 commands (MB)",
              before > 0 && after > 0 ? after - before : std::nan(""), 1.0);
    return vcl::qt::tree(*FormMain->TreeViewMain).topLevelItemCount() == 1 ? 0 : 1;
}
