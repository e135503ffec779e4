/*
 * Keeps the caption and kind so that one set before the window exists reaches it later through
 * showState, and a later change goes straight to it.
 */
#include "vcl/TBitBtn.h"

#include "vcl/TApplication.h"
#include "vcl/backend.h"

TBitBtn::TBitBtn(TComponent* Owner) : TWinControl(Owner) {}

void TBitBtn::SetCaption(const AnsiString& value) {
    caption = value;
    if (auto* shown = madeWindow<vcl::ButtonPeer>())
        shown->setCaption(value);
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    if (auto* shown = madeWindow<vcl::ButtonPeer>())
        shown->setKind(value);
}

void TBitBtn::Click() {
    // Application must be set by now; with no handler assigned it is not touched.
    if (OnClick)
        Application->HandleEvent([this] { OnClick(this); });
}

vcl::ButtonPeer& TBitBtn::peer() {
    // The cast holds because makeWindow makes no other kind of window.
    return static_cast<vcl::ButtonPeer&>(TWinControl::peer());
}

std::unique_ptr<vcl::ControlPeer> TBitBtn::makeWindow(vcl::ControlPeer* parent) {
    return vcl::backend().button(*this, parent);
}

void TBitBtn::showState() {
    vcl::ButtonPeer& shown = peer();
    if (!caption.IsEmpty())
        shown.setCaption(caption);
    if (kind != bkCustom)
        shown.setKind(kind);
}
