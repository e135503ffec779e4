#include "vcl/TWinControl.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

TWinControl::Native::~Native() {
    if (handle) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

HWND TWinControl::Native::window(const TWinControl& control) {
    if (made)
        return handle;
    made = true;
    const bool form = dynamic_cast<const TForm*>(&control);
    auto* owner = dynamic_cast<const TWinControl*>(control.Owner());
    HWND parent = form    ? Application->native().handle
                  : owner ? vcl::win32::handle(*owner)
                          : nullptr;
    handle =
        CreateWindowExW(exStyle, windowClass, L"", form ? style : WS_CHILD | WS_VISIBLE | style,
                        control.Left(), control.Top(), control.Width(), control.Height(), parent,
                        nullptr, vcl::win32::instance(), nullptr);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    if (auto* ownerForm = dynamic_cast<const TForm*>(owner); ownerForm && !form)
        SendMessageW(handle, WM_SETFONT,
                     WPARAM(static_cast<vcl::win32::FormWindow&>(ownerForm->native()).font), FALSE);
    return handle;
}

TWinControl::TWinControl(TComponent* Owner, std::unique_ptr<Native> made)
    : TComponent(Owner), window(std::move(made)) {}

// Its controls first, while their windows still exist.
TWinControl::~TWinControl() {
    DestroyComponents();
}

// A window not made yet is made, in its place; one that is gone has none; one in its place
// stays: even a move to where a window is costs the platform a round.
void TWinControl::placeWindow() {
    HWND placed = vcl::win32::handle(*this);
    if (!placed)
        return;
    RECT outer;
    GetWindowRect(placed, &outer);
    MapWindowPoints(nullptr, GetAncestor(placed, GA_PARENT), reinterpret_cast<POINT*>(&outer), 2);
    if (outer.left != place.left || outer.top != place.top ||
        outer.right - outer.left != place.width || outer.bottom - outer.top != place.height)
        SetWindowPos(placed, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    // Screen readers take a control's name from its window's text.
    SetWindowTextW(vcl::win32::handle(*this), toWide(value).c_str());
}

TWinControl* vcl::win32::controlOf(HWND window) {
    return window ? reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA))
                  : nullptr;
}
