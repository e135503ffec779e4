/*
 * Makes a control's window late and feeds it the place, name and state stored until then. A setter
 * stores first and then asks shownWindow, which makes a missing window only on an owner that has
 * one; peer() makes it regardless, the owner's first. Both leave the making to create, which goes
 * on down through the owned controls.
 */
#include "vcl/TWinControl.h"

#include "vcl/backend.h"
#include "vcl/scaled.h"

TWinControl::TWinControl(TComponent* Owner) : TComponent(Owner) {}

// Its controls first, while their parent's window still exists.
TWinControl::~TWinControl() {
    DestroyComponents();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    place = {left, top, width, height};
    if (vcl::ControlPeer* shown = shownWindow())
        shown->place(left, top, width, height);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    accessibleName = value;
    if (vcl::ControlPeer* shown = shownWindow())
        shown->setAccessibleName(value);
}

void TWinControl::ScaleBy(int M, int D) {
    SetBounds(vcl::scaled(place.left, M, D), vcl::scaled(place.top, M, D),
              vcl::scaled(place.width, M, D), vcl::scaled(place.height, M, D));
    ScaleControls(M, D);
}

void TWinControl::ScaleControls(int M, int D) {
    // Components that are not controls, such as an image list, are passed over.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(Components(i)))
            control->ScaleBy(M, D);
}

vcl::ControlPeer& TWinControl::peer() {
    if (!window) {
        // Making the owner's window makes this one's too.
        TWinControl* owner = ownerControl();
        vcl::ControlPeer* parent = owner ? &owner->peer() : nullptr;
        // Still null when there is no owner control or the owner's window was made earlier.
        if (!window)
            create(parent);
    }
    return *window;
}

// A setter's value may reach a window made here twice: from create, then from the setter itself.
vcl::ControlPeer* TWinControl::shownWindow() {
    if (!window)
        if (TWinControl* owner = ownerControl(); owner && owner->window)
            create(owner->window.get());
    return window.get();
}

void TWinControl::create(vcl::ControlPeer* parent) {
    // Stored before showState runs: an override there calls peer(), which would otherwise start
    // making the window again.
    window = makeWindow(parent);
    window->place(place.left, place.top, place.width, place.height);
    if (!accessibleName.IsEmpty())
        window->setAccessibleName(accessibleName);
    showState();
    for (TWinControl* control : windowOrder())
        if (!control->window)
            control->create(window.get());
}

std::vector<TWinControl*> TWinControl::windowOrder() {
    std::vector<TWinControl*> controls;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(Components(i)))
            controls.push_back(control);
    return controls;
}

TWinControl* TWinControl::ownerControl() const {
    return dynamic_cast<TWinControl*>(Owner());
}
