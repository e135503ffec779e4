#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

// Answers every modal file dialog as a user would, once it is on the screen and its name field
// has the keyboard's focus: types `path` as the file name, key by key over what the field
// holds, and presses Enter, or presses Esc when there is no path, or when the dialog is still
// open after the answer (it went into a folder, say).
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
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            // Keys go where the keyboard's focus is: into the name field once it has it.
            if (path && !name->hasFocus())
                return;
            ++shown;
            owner = dialog->parentWidget();
            answered = dialog;
            if (path) {
                type(*name, *path);
                QTest::keyClick(name, Qt::Key_Return);
                return;
            }
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    }

    // Types `text` into `field` a character at a time: a key for each ASCII one, as the
    // keyboard gives it, and the others as key events carrying the character, as a
    // keyboard layout or an input method gives them.
    static void type(QLineEdit& field, const QString& text) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text[at].unicode() < 0x80) {
                QTest::keyClick(&field, text[at].toLatin1());
                continue;
            }
            const qsizetype length = text[at].isHighSurrogate() ? 2 : 1;
            const QString character = text.mid(at, length);
            at += length - 1;
            for (QEvent::Type kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(kind, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(&field, &key);
            }
        }
    }

    QTimer timer;
    QPointer<QFileDialog> answered;
};
