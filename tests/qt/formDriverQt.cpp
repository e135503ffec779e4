// The form driver over Qt: widgets shown on the offscreen platform, clicked with the mouse,
// Qt's message boxes read through their widgets.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>

#include <cstdlib>
#include <stdexcept>

#include "tests/formDriver.h"
#include "tests/qt/boxWatcher.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/TWinControl.h"
#include "vcl/qt/peers.h"
#include "vcl/qt/treeWidget.h"

namespace {

// Gives "x,y widthxheight": QRect(50, 5, 75, 25) becomes "50,5 75x25".
std::string describe(const QRect& place) {
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
           std::to_string(place.width()) + "x" + std::to_string(place.height());
}

} // namespace

using vcl::qt::button;
using vcl::qt::widget;

namespace formDriver {

void show(TForm& form) {
    widget(form).show();
    widget(form).activateWindow();
    // Keyboard focus exists only in an active window, so the drivers that send keys need this wait
    // to have succeeded first.
    if (!QTest::qWaitForWindowActive(&widget(form)))
        throw std::runtime_error("the form never became active");
}

bool isShown(TForm& form) {
    return widget(form).isVisible();
}

std::string outerPlace(TForm& form) {
    // frameGeometry() counts the window's frame and title bar, which geometry() leaves out.
    return describe(widget(form).frameGeometry());
}

std::string caption(TForm& form) {
    return widget(form).windowTitle().toStdString();
}

std::string place(TWinControl& control) {
    // Relative to the parent widget, not to the screen.
    return describe(widget(control).geometry());
}

std::string accessibleName(TWinControl& control) {
    return widget(control).accessibleName().toStdString();
}

std::string font(TWinControl& control) {
    const QFont font = widget(control).font();
    // pixelSize() is -1 for a font sized in points, and value(0) gives an empty name when the font
    // lists no family.
    std::string out =
        std::to_string(font.pixelSize()) + " px " + font.families().value(0).toStdString();
    // Styles are appended in this fixed order, so a bold, underlined font ends in " bold
    // underlined" whatever order they were set in.
    for (const auto& [on, style] :
         {std::pair{font.bold(), " bold"}, std::pair{font.italic(), " italic"},
          std::pair{font.underline(), " underlined"}, std::pair{font.strikeOut(), " struck out"}})
        if (on)
            out += style;
    return out;
}

TWinControl* tabFrom(TForm&, TWinControl& control) {
    widget(control).setFocus();
    // The key goes to the widget that really has the focus, which is looked up again afterwards
    // because Tab moves it. The form must be active, or there is no focus widget to press the key
    // on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return vcl::qt::controlOf(QApplication::focusWidget());
}

TWinControl* firstInTabOrder(TForm& form) {
    QWidget& window = widget(form);
    // The focus chain is a ring that leads back to the window, which ends the loop. Widgets that
    // belong to no control, or that Tab does not stop at, are passed over; null means none is
    // left.
    for (QWidget* next = window.nextInFocusChain(); next != &window;
         next = next->nextInFocusChain())
        if (TWinControl* control = vcl::qt::controlOf(next);
            control && (next->focusPolicy() & Qt::TabFocus))
            return control;
    return nullptr;
}

std::string caption(TBitBtn& bitBtn) {
    return button(bitBtn).text().toStdString();
}

bool hasGlyph(TBitBtn& bitBtn) {
    return !button(bitBtn).icon().isNull();
}

int indent(TTreeView& tree) {
    return vcl::qt::tree(tree).indentation();
}

bool showsImagesOf(TTreeView& tree, TImageList& images) {
    // Compares addresses: the tree must use this very list's pictures, not equal copies.
    return static_cast<vcl::qt::TreeWidget&>(vcl::qt::tree(tree)).images() ==
           &vcl::qt::pictures(images);
}

// Gives "normal/selected" as indexes into the tree's image list, found by comparing pixels: "0/1"
// means image 0 normally and image 1 when selected. Of identical images the first index is
// reported, and -1 stands for no match. The tree must have Images set, since it is dereferenced.
std::string pictures(TTreeView& tree, TTreeNode& node) {
    const auto icon = vcl::qt::item(node).data(0, Qt::DecorationRole).value<QIcon>();
    const vcl::qt::ImageStrip& images = vcl::qt::pictures(*tree.Images);
    auto indexOf = [&](QIcon::Mode mode) {
        const QImage shown = icon.pixmap(TImageList::Width, TImageList::Height, mode).toImage();
        for (int index = 0; index < tree.Images->Count(); ++index)
            if (shown == images.image(index).toImage())
                return index;
        return -1;
    };
    return std::to_string(indexOf(QIcon::Normal)) + "/" + std::to_string(indexOf(QIcon::Selected));
}

unsigned colour(TImageList& images, int index, int x, int y) {
    // pixel() returns alpha in the top byte; the mask drops it, so opaque red 0xFFFF0000 gives
    // 0xFF0000.
    return vcl::qt::pictures(images).image(index).toImage().pixel(x, y) & 0xFFFFFF;
}

void renameWithF2(TTreeView& tree, TTreeNode& node, const std::string& typed) {
    QTreeWidget& widget = vcl::qt::tree(tree);
    // F2 edits the current item, so the node is made current and the tree focused before the key
    // is sent.
    widget.setCurrentItem(&vcl::qt::item(node));
    widget.setFocus();
    QTest::keyClick(&widget, Qt::Key_F2);
    // The item view creates its editor as a child of the viewport, so finding a line edit there
    // shows that editing has begun.
    auto* editor = widget.viewport()->findChild<QLineEdit*>();
    if (!editor)
        throw std::runtime_error("F2 opened no editor");
    QTest::keyClicks(editor, QString::fromStdString(typed));
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt deletes a closed editor later, from the event loop, so the wait has to process events
    // until it is gone.
    if (!QTest::qWaitFor([&] { return !widget.viewport()->findChild<QLineEdit*>(); }))
        throw std::runtime_error("Enter left the editor open");
}

std::string label(TTreeView&, TTreeNode& node) {
    return vcl::qt::item(node).text(0).toStdString();
}

std::vector<std::string> click(TBitBtn& bitBtn) {
    // Must exist before the click: a modal box runs its own event loop inside mouseClick, and only
    // the watcher's timer, firing in that loop, dismisses it so that the call can return.
    BoxWatcher watcher;
    QTest::mouseClick(&button(bitBtn), Qt::LeftButton);
    std::vector<std::string> boxes;
    for (const BoxWatcher::Box& box : watcher.boxes) {
        // As the box draws it: text it takes for markup shows as what that marks up.
        const bool markup = box.format == Qt::RichText ||
                            (box.format == Qt::AutoText && Qt::mightBeRichText(box.text));
        // With markup, "<b>No</b> file" is reported as "No file"; in a plain text box the tags
        // stay, as the user would see them.
        const QString text =
            markup ? QTextDocumentFragment::fromHtml(box.text).toPlainText() : box.text;
        // The watcher finds only the application's modal box, which takes the input of every
        // other window.
        const char* icon = box.icon == QMessageBox::Critical      ? "error"
                           : box.icon == QMessageBox::Warning     ? "warning"
                           : box.icon == QMessageBox::Information ? "information"
                           : box.icon == QMessageBox::Question    ? "question"
                                                                  : "plain";
        // An entry reads like "error box, modal, Title: text", in the order the boxes appeared; a
        // click that raises none gives an empty vector.
        boxes.push_back(
            (icon + QStringLiteral(" box, modal, ") + box.title + QStringLiteral(": ") + text)
                .toStdString());
    }
    return boxes;
}

} // namespace formDriver
