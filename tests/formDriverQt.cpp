// The form driver over Qt: widgets shown on the offscreen platform, clicked with the mouse,
// Qt's message boxes read through their widgets.
#include <QApplication>
#include <QTest>
#include <QTextDocumentFragment>

#include <cstdlib>
#include <stdexcept>

#include "tests/boxWatcher.h"
#include "tests/formDriver.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/TWinControl.h"

namespace {

// Writes a rectangle as "left,top widthxheight": QRect(6, 6, 229, 235) becomes "6,6 229x235".
std::string describe(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
           std::to_string(place.width()) + "x" + std::to_string(place.height());
}

} // namespace

namespace formDriver {

void show(TForm& form) {
    form.show();
    form.activateWindow();
    // Activation arrives through the event loop, so this waits for it. Keyboard focus depends on
    // an active window, which is why a timeout throws instead of letting later steps run.
    if (!QTest::qWaitForWindowActive(&form))
        throw std::runtime_error("the form never became active");
}

bool isShown(TForm& form) {
    return form.isVisible();
}

std::string outerPlace(TForm& form) {
    // Unlike geometry(), frameGeometry() counts the window frame.
    return describe(form.frameGeometry());
}

std::string caption(TForm& form) {
    return form.windowTitle().toStdString();
}

std::string place(TWinControl& control) {
    // geometry() is relative to the parent widget, so this is the place in the form's client area
    // for a control that sits directly on the form.
    return describe(control.widget.geometry());
}

std::string accessibleName(TWinControl& control) {
    return control.widget.accessibleName().toStdString();
}

std::string font(TWinControl& control) {
    const QFont font = control.widget.font();
    // pixelSize() is -1 for a font whose size was set in points. value(0) yields an empty name,
    // not an out-of-range access, when the family list is empty.
    std::string out =
        std::to_string(font.pixelSize()) + " px " + font.families().value(0).toStdString();
    // Styles are appended in this fixed order, so a font both bold and italic always ends in "
    // bold italic".
    for (const auto& [on, style] :
         {std::pair{font.bold(), " bold"}, std::pair{font.italic(), " italic"},
          std::pair{font.underline(), " underlined"}, std::pair{font.strikeOut(), " struck out"}})
        if (on)
            out += style;
    return out;
}

// Really moves the focus, and leaves it on the next widget. The form has to be active first, since
// focusWidget() is null without a focused widget. The cast goes across from QWidget to TWinControl
// and gives null when the focus lands on a widget that is no TWinControl.
TWinControl* tabFrom(TForm&, TWinControl& control) {
    control.widget.setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return dynamic_cast<TWinControl*>(QApplication::focusWidget());
}

std::string caption(TBitBtn& button) {
    return button.text().toStdString();
}

bool hasGlyph(TBitBtn& button) {
    return !button.icon().isNull();
}

int indent(TTreeView& tree) {
    return tree.indentation();
}

bool showsImagesOf(TTreeView& tree, TImageList& images) {
    // Compares addresses: another list with equal pictures does not count.
    return tree.Images == &images;
}

std::vector<std::string> click(TBitBtn& button) {
    // Made before the click, because a handler that opens a modal box keeps mouseClick from
    // returning until that box is closed.
    BoxWatcher watcher;
    QTest::mouseClick(&button, Qt::LeftButton);
    std::vector<std::string> boxes;
    for (const BoxWatcher::Box& box : watcher.boxes) {
        // As the box draws it: text it takes for markup shows as what that marks up.
        const bool markup = box.format == Qt::RichText ||
                            (box.format == Qt::AutoText && Qt::mightBeRichText(box.text));
        // As markup, "<b>Done</b>" reads "Done"; in a plain text box the tags stay.
        const QString text =
            markup ? QTextDocumentFragment::fromHtml(box.text).toPlainText() : box.text;
        boxes.push_back((box.title + QStringLiteral(": ") + text).toStdString());
    }
    return boxes;
}

} // namespace formDriver
