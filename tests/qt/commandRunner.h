#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

#include "tests/qt/boxWatcher.h"
#include "tests/qt/fileDialogDriver.h"
#include "tests/qt/outline.h"
#include "tests/qt/toolkitWarnings.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/qt/peers.h"

// Runs the parse command as a user does, on the program's own main window, with files it
// writes into a folder of its own.
class CommandRunner {
public:
    CommandRunner() {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        form = FormMain;
        vcl::qt::widget(*form).show();
    }

    QString write(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw std::runtime_error("cannot write a file for the test");
        return path;
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Clicks "Parse file", answers the dialog with `path` (cancels without one) and returns
    // the tree; returns what went wrong instead when the dialog did not appear once or not
    // as the form's, a box appeared, `parser` was left set, or the toolkit warned of
    // something since the runner was made or last parsed.
    QString parse(std::optional<QString> path) {
        FileDialogDriver dialogs(std::move(path));
        BoxWatcher boxes;
        QTest::mouseClick(&vcl::qt::button(*form->BitBtnGo), Qt::LeftButton);
        if (const QString warned = warnings.take(); !warned.isEmpty())
            return QStringLiteral("<the toolkit warned: %1>").arg(warned);
        if (dialogs.shown != 1 || !boxes.boxes.isEmpty() || form->parser)
            return QStringLiteral("<dialog shown %1 times, %2 boxes, parser left %3>")
                .arg(dialogs.shown)
                .arg(boxes.boxes.size())
                .arg(form->parser != nullptr);
        // Modal over its owner, the form: the form takes no input meanwhile.
        if (dialogs.owner != &vcl::qt::widget(*form))
            return QStringLiteral("<the dialog was not the form's own>");
        return outline(*form->TreeViewMain);
    }

    TFormMain* form = nullptr;
    // What the toolkit warns of while the runner lives.
    ToolkitWarnings warnings;

private:
    QTemporaryDir dir;
};
