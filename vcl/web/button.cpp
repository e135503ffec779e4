#include "vcl/TBitBtn.h"
#include "vcl/web/peers.h"
#include "vcl/web/resources.h"

namespace vcl::web {

namespace {

class Button final : public WindowPeer<ButtonPeer> {
public:
    Button(TBitBtn& button, ControlPeer* parent)
        : WindowPeer(button, page_button(parentElement(parent), this)) {}

    void setCaption(const AnsiString& caption) override {
        page_setCaption(element, caption.c_str());
    }
    // The layer's own glyph, drawn 16 pixels wide, from a picture twice as dense on dense
    // screens.
    void setKind(TBitBtnKind kind) override {
        if (kind == bkRetry)
            page_setGlyph(element, picture("glyphs/retry-16.png"), picture("glyphs/retry-32.png"),
                          16);
        else
            page_setGlyph(element, 0, 0, 0);
    }

    void handle() override { static_cast<TBitBtn&>(control).Click(); }
};

} // namespace

std::unique_ptr<ButtonPeer> Backend::button(TBitBtn& button, ControlPeer* parent) {
    return std::make_unique<Button>(button, parent);
}

} // namespace vcl::web
