#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

// Answers every modal file dialog as a user would, once it is on the screen: types `path` as
// the file name and presses Enter, or presses Esc when there is no path, or when the dialog
// is still open after the answer (it went into a folder, say).
class FileDialogDriver {
public:
    explicit FileDialogDriver(std::optional<QString> path = std::nullopt) : path(std::move(path)) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }

    // How many dialogs were shown, and the window that owned the last one.
    int shown = 0;
    QWidget* owner = nullptr;
    std::optional<QString> path;

private:
    void look() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->windowHandle() ||
            !dialog->windowHandle()->isExposed())
            return;
        if (dialog != answered) {
            ++shown;
            owner = dialog->parentWidget();
            answered = dialog;
            if (path) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(*path);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    QTimer timer;
    QPointer<QFileDialog> answered;
};
