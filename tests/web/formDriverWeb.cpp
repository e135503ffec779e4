// The form driver in the browser: forms shown on the page, clicked and typed at by the
// harness as a user does, what they show read from the page's elements as the browser lays
// them out and draws them.
#include <stdexcept>

#include "tests/formDriver.h"
#include "tests/web/harness.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"
#include "vcl/web/imageStrip.h"
#include "vcl/web/peers.h"

namespace {

using harness::taken;

using vcl::web::element;

extern "C" char* driver_place(int element, int outer);
extern "C" char* driver_accessibleName(int element);
extern "C" char* driver_caption(int element);
extern "C" int driver_shown(int element);
extern "C" char* driver_font(int element);
// The element of the page that has the keyboard's focus, or the control it is inside.
extern "C" int driver_focused();
extern "C" void driver_focus(int element);
// The first element of the form that Tab reaches: the page's order of its client area.
extern "C" int driver_firstInTabOrder(int form);
extern "C" int driver_hasGlyph(int button);
extern "C" int driver_indent(int tree);
extern "C" int driver_drawsStrip(int tree, int strip);
// The pictures an item shows, as its style draws them: the strip, and the place in it.
extern "C" char* driver_pictures(int tree, int item);
extern "C" char* driver_pictureAddress(int picture);
extern "C" char* driver_label(int tree, int item);
extern "C" int driver_editing(int tree);
extern "C" void driver_select(int tree, int item);

int itemOf(const TTreeNode& node) {
    return int(reinterpret_cast<std::intptr_t>(node.item));
}

TWinControl* controlOf(TForm& form, int shown) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(form.Components(i));
            control && control->HandleAllocated() && element(*control) == shown)
            return control;
    return nullptr;
}

} // namespace

namespace formDriver {

void show(TForm& form) {
    page_run(element(form));
}

bool isShown(TForm& form) {
    return driver_shown(element(form));
}

std::string outerPlace(TForm& form) {
    return taken(driver_place(element(form), true));
}

std::string caption(TForm& form) {
    return taken(driver_caption(element(form)));
}

std::string place(TWinControl& control) {
    return taken(driver_place(element(control), false));
}

std::string accessibleName(TWinControl& control) {
    return taken(driver_accessibleName(element(control)));
}

std::string font(TWinControl& control) {
    return taken(driver_font(element(control)));
}

TWinControl* tabFrom(TForm& form, TWinControl& control) {
    driver_focus(element(control));
    harness::press({"Tab"});
    return controlOf(form, driver_focused());
}

TWinControl* firstInTabOrder(TForm& form) {
    return controlOf(form, driver_firstInTabOrder(element(form)));
}

std::string caption(TBitBtn& button) {
    return taken(driver_caption(element(button)));
}

bool hasGlyph(TBitBtn& button) {
    return driver_hasGlyph(element(button));
}

int indent(TTreeView& tree) {
    return driver_indent(element(tree));
}

bool showsImagesOf(TTreeView& tree, TImageList& images) {
    return driver_drawsStrip(element(tree),
                             static_cast<vcl::web::ImageStrip&>(images.peer()).strip());
}

std::string pictures(TTreeView& tree, TTreeNode& node) {
    vcl::web::paint();
    return taken(driver_pictures(element(tree), itemOf(node)));
}

unsigned colour(TImageList& images, int index, int x, int y) {
    const int strip = static_cast<vcl::web::ImageStrip&>(images.peer()).strip();
    return harness::ask({{"op", "pixel"},
                         {"picture", taken(driver_pictureAddress(strip))},
                         {"x", index * TImageList::Width + x},
                         {"y", y}})["colour"];
}

void renameWithF2(TTreeView& tree, TTreeNode& node, const std::string& typed) {
    driver_focus(element(tree));
    driver_select(element(tree), itemOf(node));
    std::vector<std::string> keys{"F2"};
    for (char c : typed)
        keys.emplace_back(1, c);
    harness::press(keys);
    if (!driver_editing(element(tree)))
        throw std::runtime_error("F2 opened no editor");
    harness::press({"Enter"});
    if (driver_editing(element(tree)))
        throw std::runtime_error("Enter left the editor open");
}

std::string label(TTreeView& tree, TTreeNode& node) {
    return taken(driver_label(element(tree), itemOf(node)));
}

std::vector<std::string> click(TBitBtn& button) {
    harness::boxes();
    harness::click(element(button));
    return harness::boxes();
}

} // namespace formDriver
