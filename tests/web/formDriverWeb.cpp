// The form driver in the browser: forms shown on the page, clicked and typed at by the
// harness as a user does, what they show read from the page's elements as the browser lays
// them out and draws them.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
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

using vcl::web::element;

// What the page shows; the strings are made by the page, to be freed.
EM_JS(char*, driver_place, (int element, int outer), {
    var node = Page.node(element);
    var place = node.getBoundingClientRect();
    var origin = outer ? {left: 0, top: 0} : node.parentNode.getBoundingClientRect();
    return allocateUTF8(Math.round(place.left - origin.left) + "," +
        Math.round(place.top - origin.top) + " " + Math.round(place.width) + "x" +
        Math.round(place.height));
});
EM_JS(char*, driver_caption, (int element), {
    return allocateUTF8(Page.elements.get(element).caption.textContent);
});
EM_JS(int, driver_shown, (int element), { return Page.node(element).offsetParent !== null; });
EM_JS(char*, driver_font, (int element), {
    var style = getComputedStyle(Page.node(element));
    var family = style.fontFamily.split(",")[0].trim().split(String.fromCharCode(34)).join("");
    var line = style.textDecorationLine;
    return allocateUTF8(parseFloat(style.fontSize) + " px " + family +
        (Number(style.fontWeight) >= 700 ? " bold" : "") +
        (style.fontStyle === "italic" ? " italic" : "") +
        (line.indexOf("underline") >= 0 ? " underlined" : "") +
        (line.indexOf("line-through") >= 0 ? " struck out" : ""));
});
// The element of the page that has the keyboard's focus, or the control it is inside.
EM_JS(int, driver_focused, (), {
    var found = 0;
    Page.elements.forEach(function(record, element) {
        if (record.node.contains(document.activeElement) &&
            (!found || Page.node(found).contains(record.node)))
            found = element;
    });
    return found;
});
EM_JS(void, driver_focus, (int element), { Page.node(element).focus(); });
// The first element of the form that Tab reaches: the page's order of its client area.
EM_JS(int, driver_firstInTabOrder, (int form), {
    var first = Page.client(form).querySelector("button, [tabindex]");
    var found = 0;
    Page.elements.forEach(function(record, element) {
        if (record.node === first)
            found = element;
    });
    return found;
});
EM_JS(int, driver_hasGlyph, (int button), {
    var glyph = Page.elements.get(button).glyph;
    return !glyph.hidden && glyph.offsetWidth > 0 && !!glyph.currentSrc;
});
EM_JS(int, driver_indent, (int tree), {
    return parseFloat(getComputedStyle(Page.node(tree)).getPropertyValue("--indent"));
});
EM_JS(int, driver_drawsStrip, (int tree, int strip), {
    return Page.elements.get(tree).strip === "url(" + Page.pictures[strip] + ")";
});
// The pictures an item shows, as its style draws them: the strip, and the place in it.
EM_JS(char*, driver_pictures, (int tree, int item), {
    var picture = Page.elements.get(tree).items[item].firstChild.childNodes[1];
    var style = getComputedStyle(picture);
    var index = function(state) {
        if (picture.hidden || style.getPropertyValue("--" + state).trim() === "none")
            return -1;
        return -parseFloat(style.getPropertyValue("--" + state + "-at")) / picture.offsetWidth;
    };
    return allocateUTF8(index("normal") + "/" + index("selected"));
});
EM_ASYNC_JS(int, driver_colour, (int strip, int left, int top), {
    var image = new Image();
    image.src = Page.pictures[strip];
    await image.decode();
    var canvas = document.createElement("canvas");
    canvas.width = canvas.height = 1;
    var context = canvas.getContext("2d");
    context.drawImage(image, -left, -top);
    var pixel = context.getImageData(0, 0, 1, 1).data;
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
});
EM_JS(char*, driver_label, (int tree, int item), {
    var label = Page.elements.get(tree).items[item].firstChild.lastChild;
    var field = label.querySelector("input");
    return allocateUTF8(field ? field.value : label.textContent);
});
EM_JS(int, driver_editing, (int tree), { return !!Page.node(tree).querySelector("input"); });
EM_JS(void, driver_select, (int tree, int item), {
    var record = Page.elements.get(tree);
    Page.select(record, record.items[item]);
});

std::string taken(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned.get();
}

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
    const std::string selector = "[data-vcl=\"" + std::to_string(element(control)) + "\"]";
    return harness::ask({{"op", "accessibleName"}, {"selector", selector}})["name"];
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
    return unsigned(driver_colour(strip, index * TImageList::Width + x, y));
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
