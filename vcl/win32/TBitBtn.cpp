#include "vcl/win32/TBitBtn.h"

#include "vcl/win32/TApplication.h"
#include "vcl/win32/wideString.h"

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
    // The layer's own glyph, which the program carries, at 16 px (a shared icon would keep
    // the size it was first loaded at); a button shows it beside its caption with the common
    // controls of version 6.
    HICON shown = kind == bkRetry
                      ? static_cast<HICON>(
                            LoadImageW(Application->Instance, L"RETRYGLYPH", IMAGE_ICON, 16, 16, 0))
                      : nullptr;
    SendMessageW(handle, BM_SETIMAGE, IMAGE_ICON, LPARAM(shown));
    if (glyph)
        DestroyIcon(glyph);
    glyph = shown;
}

void TBitBtn::Command(WORD code) {
    if (code == BN_CLICKED && OnClick)
        Application->HandleEvent([this] { OnClick(this); });
}
