/*
 * Keeps each control's place as numbers and passes it to the window at once, or later in PlaceHeld
 * while the control or an owner above it holds placing.
 */
#include "vcl/TWinControl.h"

#include "vcl/scaled.h"

void TWinControl::SetBounds(int left, int top, int width, int height) {
    place = {left, top, width, height};
    if (!placingHeldHere())
        placeWindow();
}

bool TWinControl::placingHeldHere() const {
    for (const TComponent* component = this; component; component = component->Owner())
        if (auto* control = dynamic_cast<const TWinControl*>(component);
            control && control->placingHeld)
            return true;
    return false;
}

// Goes from owner to owned, clearing each control's own hold on the way.
void TWinControl::PlaceHeld() {
    placingHeld = false;
    placeWindow();
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(Components(i)))
            control->PlaceHeld();
}

// Left and top scale too, being relative to the owner's client area; TForm overrides this to stay
// where it is.
void TWinControl::ScaleBy(int M, int D) {
    SetBounds(vcl::scaled(place.left, M, D), vcl::scaled(place.top, M, D),
              vcl::scaled(place.width, M, D), vcl::scaled(place.height, M, D));
    ScaleControls(M, D);
}

void TWinControl::ScaleControls(int M, int D) {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(Components(i)))
            control->ScaleBy(M, D);
}
