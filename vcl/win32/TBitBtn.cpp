#include "vcl/TBitBtn.h"

#include <cstring>
#include <string_view>

#include "vcl/platform.h"
#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

namespace {

// The layer's own glyph, an icon file of one 16 px picture that every program carries as raw
// data: as an icon resource its picture would share its number with the first picture of the
// program's own icon (windres numbers the pictures of each resource script from 1).
HICON retryGlyph() {
    const std::string_view file = vcl::programResource("RETRYGLYPH");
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
struct ButtonWindow : TWinControl::Native {
    explicit ButtonWindow(TBitBtn& button)
        : Native(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON), button(button) {}
    ~ButtonWindow() override {
        if (glyph)
            DestroyIcon(glyph);
    }

    void command(WORD code) override {
        if (code == BN_CLICKED)
            button.Click();
    }

    TBitBtn& button;
    HICON glyph = nullptr;
};

} // namespace

TBitBtn::TBitBtn(TComponent* Owner) : TWinControl(Owner, std::make_unique<ButtonWindow>(*this)) {}

void TBitBtn::SetCaption(const AnsiString& value) {
    SetWindowTextW(vcl::win32::handle(*this), toWide(value).c_str());
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    auto& window = static_cast<ButtonWindow&>(native());
    // A button shows a picture beside its caption with the common controls of version 6.
    HICON shown = kind == bkRetry ? retryGlyph() : nullptr;
    SendMessageW(vcl::win32::handle(*this), BM_SETIMAGE, IMAGE_ICON, LPARAM(shown));
    if (window.glyph)
        DestroyIcon(window.glyph);
    window.glyph = shown;
}
