// The command driver over Qt: the main window on the offscreen platform, made on first use,
// Qt's own file dialog answered through its widgets.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#include "tests/boxWatcher.h"
#include "tests/commandDriver.h"
#include "tests/fileDialogDriver.h"
#include "tests/outline.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"

namespace {

// The main window, which the application owns, and the test's folder.
struct Session {
    Session() {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        FormMain->show();
    }

    QTemporaryDir dir;
};

Session& session() {
    static Session made;
    return made;
}

} // namespace

namespace commandDriver {

std::string folder() {
    return session().dir.path().toStdString();
}

std::string path(const std::string& name) {
    return session().dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string write(const std::string& name, const std::string& bytes) {
    const std::string written = path(name);
    QFile file(QString::fromStdString(written));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        throw std::runtime_error("cannot write " + written);
    return written;
}

std::string parse(const std::optional<std::string>& path) {
    TFormMain& form = *(session(), FormMain);
    FileDialogDriver dialogs(path ? std::optional(QString::fromStdString(*path)) : std::nullopt);
    BoxWatcher boxes;
    QTest::mouseClick(form.BitBtnGo, Qt::LeftButton);
    if (dialogs.shown != 1 || !boxes.boxes.isEmpty() || form.parser)
        return "<dialog shown " + std::to_string(dialogs.shown) + " times, " +
               std::to_string(boxes.boxes.size()) + " boxes, parser left " +
               std::to_string(form.parser != nullptr) + ">";
    return outline(*form.TreeViewMain).toStdString();
}

} // namespace commandDriver
