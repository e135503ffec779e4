#pragma once

#include "vcl/AnsiString.h"
#include "vcl/TBitBtnKind.h"
#include "vcl/TComponent.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TWinControl.h"

// A push button with a glyph left of its caption. It is never a default or cancel button:
// Enter and Esc do not press it; a click or Space does.
class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* Owner);

    void SetCaption(const AnsiString& value);
    TBitBtnKind Kind() const { return kind; }
    void SetKind(TBitBtnKind value);

    // Runs on every click, inside the application's guard.
    TNotifyEvent OnClick;

    // What a click does, however the user gave it: runs OnClick.
    void Click();

private:
    TBitBtnKind kind = bkCustom;
};
