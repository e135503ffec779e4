#pragma once

#include "vcl/AnsiString.h"
#include "vcl/TBitBtnKind.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/win32/TComponent.h"
#include "vcl/win32/TWinControl.h"

// A push button with a glyph left of its caption. It is never a default or cancel button:
// Enter and Esc do not press it; a click or Space does.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* Owner);
    ~TBitBtn() override;

    void SetCaption(const AnsiString& value);
    TBitBtnKind Kind() const { return kind; }
    void SetKind(TBitBtnKind value);

    // Runs on every click, inside the application's guard.
    TNotifyEvent OnClick;

    void Command(WORD code) override;

private:
    TBitBtnKind kind = bkCustom;
    HICON glyph = nullptr;
};
