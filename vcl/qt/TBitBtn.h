#pragma once

#include <QPushButton>

#include "vcl/AnsiString.h"
#include "vcl/TBitBtnKind.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/qt/TComponent.h"
#include "vcl/qt/TWinControl.h"

// A push button with a glyph left of its caption. It is never a default or cancel button:
// Enter and Esc do not press it; a click or Space does.
class TBitBtn : public QPushButton, public TWinControl {
    Q_OBJECT

public:
    explicit TBitBtn(TComponent* Owner);

    void SetCaption(const AnsiString& value);
    TBitBtnKind Kind() const { return kind; }
    void SetKind(TBitBtnKind value);

    // Runs on every click, inside the application's guard.
    TNotifyEvent OnClick;

private:
    TBitBtnKind kind = bkCustom;
};
