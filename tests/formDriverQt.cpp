// The form driver over Qt: widgets shown on the offscreen platform, clicked with the mouse,
// Qt's message boxes read through their widgets.
#include <QTest>
#include <QTextDocumentFragment>

#include "tests/boxWatcher.h"
#include "tests/formDriver.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"

namespace formDriver {

void show(TForm& form) {
    form.show();
}

bool isShown(TForm& form) {
    return form.isVisible();
}

std::vector<std::string> click(TBitBtn& button) {
    BoxWatcher watcher;
    QTest::mouseClick(&button, Qt::LeftButton);
    std::vector<std::string> boxes;
    for (const BoxWatcher::Box& box : watcher.boxes) {
        // As the box draws it: text it takes for markup shows as what that marks up.
        const bool markup = box.format == Qt::RichText ||
                            (box.format == Qt::AutoText && Qt::mightBeRichText(box.text));
        const QString text =
            markup ? QTextDocumentFragment::fromHtml(box.text).toPlainText() : box.text;
        boxes.push_back((box.title + QStringLiteral(": ") + text).toStdString());
    }
    return boxes;
}

} // namespace formDriver
