/*
 * Passes a click to OnClick inside Application's guard, if a handler is set.
 */
#include "vcl/TBitBtn.h"

#include "vcl/TApplication.h"

void TBitBtn::Click() {
    if (OnClick)
        Application->HandleEvent([this] { OnClick(this); });
}
