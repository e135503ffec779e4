#include <cstring>
#include <string_view>

#include "vcl/TBitBtn.h"
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

namespace {

// The layer's own glyph, an icon file of one 16 px picture that every program carries as raw
// data: as an icon resource its picture would share its number with the first picture of the
// program's own icon (windres numbers the pictures of each resource script from 1).
HICON retryGlyph() {
    const std::string_view file = backend().programResource("RETRYGLYPH");
    // After the file's header, its one directory entry: the picture's size and place.
    DWORD size, offset;
    if (file.size() < 22)
        return nullptr;
    std::memcpy(&size, file.data() + 14, sizeof size);
    std::memcpy(&offset, file.data() + 18, sizeof offset);
    if (offset > file.size() || size > file.size() - offset)
        return nullptr;
    return CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(file.data() + offset)), size, TRUE, 0x00030000,
        16, 16, 0);
}

// A button's window, and the glyph it shows.
class ButtonWindow final : public WindowPeer<ButtonPeer> {
public:
    ButtonWindow(TBitBtn& button, ControlPeer* parent)
        : WindowPeer(button, parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), button(button) {}
    ~ButtonWindow() override {
        if (glyph)
            DestroyIcon(glyph);
    }

    void command(WORD code) override {
        if (code == BN_CLICKED)
            button.Click();
    }

    void setCaption(const AnsiString& caption) override {
        SetWindowTextW(handle, toWide(caption).c_str());
    }

    // A button shows a picture beside its caption with the common controls of version 6.
    void setKind(TBitBtnKind kind) override {
        HICON shown = kind == bkRetry ? retryGlyph() : nullptr;
        SendMessageW(handle, BM_SETIMAGE, IMAGE_ICON, LPARAM(shown));
        if (glyph)
            DestroyIcon(glyph);
        glyph = shown;
    }

private:
    TBitBtn& button;
    HICON glyph = nullptr;
};

} // namespace

std::unique_ptr<ButtonPeer> Backend::button(TBitBtn& button, ControlPeer* parent) {
    return std::make_unique<ButtonWindow>(button, parent);
}

} // namespace vcl::win32
