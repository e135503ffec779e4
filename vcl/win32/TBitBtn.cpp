#include "vcl/win32/TBitBtn.h"

#include <cstring>

#include "vcl/win32/TApplication.h"
#include "vcl/win32/wideString.h"

namespace {

// The layer's own glyph, an icon file of one 16 px picture that every program carries as raw
// data: as an icon resource its picture would share its number with the first picture of the
// program's own icon (windres numbers the pictures of each resource script from 1).
HICON retryGlyph() {
    const std::string_view file = Application->Resource("RETRYGLYPH");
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

} // namespace

TBitBtn::TBitBtn(TComponent* Owner) : TWinControl(Owner, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON) {}

TBitBtn::~TBitBtn() {
    if (glyph)
        DestroyIcon(glyph);
}

void TBitBtn::SetCaption(const AnsiString& value) {
    SetWindowTextW(handle, toWide(value).c_str());
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    // A button shows a picture beside its caption with the common controls of version 6.
    HICON shown = kind == bkRetry ? retryGlyph() : nullptr;
    SendMessageW(handle, BM_SETIMAGE, IMAGE_ICON, LPARAM(shown));
    if (glyph)
        DestroyIcon(glyph);
    glyph = shown;
}

void TBitBtn::Command(WORD code) {
    if (code == BN_CLICKED && OnClick)
        Application->HandleEvent([this] { OnClick(this); });
}
