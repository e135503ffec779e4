/*
 * Gives a form its window on the page: the constructor has the page make the element, and each
 * setter passes its value on under that element's number.
 */
#include <cstdlib>

#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/web/peers.h"

namespace vcl::web {

namespace {

// A form's window: a frame with a title bar drawn on the page, its controls in its client
// area.
class FormWindow final : public WindowPeer<FormPeer> {
public:
    FormWindow(TForm& form, ControlPeer* owner)
        : WindowPeer(form, page_form(parentElement(owner))) {}

    void setCaption(const AnsiString& caption) override {
        page_setCaption(element, caption.c_str());
    }
    void setFont(const TFont& font) override {
        // One bit per style: bold and underlined together give 1 | 4 = 5.
        const int styles = font.Style[fsBold] | font.Style[fsItalic] << 1 |
                           font.Style[fsUnderline] << 2 | font.Style[fsStrikeOut] << 3;
        // The sign of Height is dropped, so -13 and 13 both ask for 13 pixels.
        page_setFont(element, font.Name.c_str(), std::abs(font.Height), styles);
    }
    void setTabOrder(const std::vector<ControlPeer*>& controls) override {
        std::vector<int> elements;
        // The list must hold no null: window() answers null for one, and its element is read
        // unchecked.
        for (ControlPeer* control : controls)
            elements.push_back(window(control)->element);
        page_setTabOrder(element, elements.data(), int(elements.size()));
    }
};

} // namespace

std::unique_ptr<FormPeer> Backend::form(TForm& form, ControlPeer* owner) {
    return std::make_unique<FormWindow>(form, owner);
}

} // namespace vcl::web
