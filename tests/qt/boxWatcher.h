#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Reads and dismisses every modal message box as a user would: it notes the caption, the
// text and how the text is shown, and the icon, then clicks OK.
class BoxWatcher {
public:
    struct Box {
        QString title;
        QString text;
        Qt::TextFormat format;
        // The other windows on screen while the box was up.
        QStringList visibleWindows;
        QMessageBox::Icon icon;
    };

    BoxWatcher() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }

    QList<Box> boxes;

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QStringList windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != box && window->isVisible())
                windows << window->windowTitle();
        boxes.append({box->windowTitle(), box->text(), box->textFormat(), windows, box->icon()});
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer timer;
};
