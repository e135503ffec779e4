#pragma once

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/TBitBtnKind.h"
#include "vcl/TComponent.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TWinControl.h"

namespace vcl {
class ButtonPeer;
}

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

    // The button's window, made now when it is not yet; only the layer, its backends and
    // their tests look in.
    vcl::ButtonPeer& peer();

protected:
    std::unique_ptr<vcl::ControlPeer> makeWindow(vcl::ControlPeer* parent) override;
    void showState() override;

private:
    AnsiString caption;
    TBitBtnKind kind = bkCustom;
};
