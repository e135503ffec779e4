/*
 * Keeps a form's caption, font and Tab order for its window. Set before the window exists, caption
 * and font reach it through showState, the Tab order through windowOrder.
 */
#include "vcl/TForm.h"

#include <algorithm>

#include "vcl/backend.h"
#include "vcl/scaled.h"

TForm::TForm(TComponent* Owner) : TWinControl(Owner) {
    // Assigning the font's fields alone changes nothing on screen; Changed runs this.
    formFont.OnChange = [this] {
        fontGiven = true;
        if (auto* shown = madeWindow<vcl::FormPeer>())
            shown->setFont(formFont);
    };
}

void TForm::SetCaption(const AnsiString& value) {
    caption = value;
    if (auto* shown = madeWindow<vcl::FormPeer>())
        shown->setCaption(value);
}

void TForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
    tabOrder = controls;
    if (!HandleAllocated())
        return;
    std::vector<vcl::ControlPeer*> windows;
    // peer() makes a window that is still missing, so each control listed has one to pass on.
    for (TWinControl* control : controls)
        windows.push_back(&control->peer());
    peer().setTabOrder(windows);
}

void TForm::ScaleBy(int M, int D) {
    SetBounds(Left(), Top(), vcl::scaled(Width(), M, D), vcl::scaled(Height(), M, D));
    ScaleControls(M, D);
    // 0 stands for the platform's own height and is left alone; -16 by 120 / 96 becomes -20.
    if (formFont.Height) {
        formFont.Height = vcl::scaled(formFont.Height, M, D);
        formFont.Changed();
    }
}

vcl::FormPeer& TForm::peer() {
    return static_cast<vcl::FormPeer&>(TWinControl::peer());
}

std::unique_ptr<vcl::ControlPeer> TForm::makeWindow(vcl::ControlPeer* parent) {
    return vcl::backend().form(*this, parent);
}

void TForm::showState() {
    vcl::FormPeer& shown = peer();
    if (!caption.IsEmpty())
        shown.setCaption(caption);
    if (fontGiven)
        shown.setFont(formFont);
}

// A control in the Tab order that the form no longer owns is left out.
std::vector<TWinControl*> TForm::windowOrder() {
    std::vector<TWinControl*> owned = TWinControl::windowOrder();
    std::vector<TWinControl*> ordered;
    // With A, B, C owned and C, A listed, the result is C, A, B; a control listed twice stays
    // twice, and create skips its second turn.
    for (TWinControl* control : tabOrder)
        if (std::find(owned.begin(), owned.end(), control) != owned.end())
            ordered.push_back(control);
    for (TWinControl* control : owned)
        if (std::find(ordered.begin(), ordered.end(), control) == ordered.end())
            ordered.push_back(control);
    return ordered;
}
