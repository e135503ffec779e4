#include "vcl/TWinControl.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

TWinControl::Native::~Native() {
    if (handle) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

// Its place is the window's as made: relative to the parent's client area, or on the
// screen for a window without a parent.
TWinControl::TWinControl(TComponent* Owner, std::unique_ptr<Native> made)
    : TComponent(Owner), window(std::move(made)) {
    SetWindowLongPtrW(window->handle, GWLP_USERDATA, LONG_PTR(this));
    RECT outer;
    GetWindowRect(window->handle, &outer);
    MapWindowPoints(nullptr, GetAncestor(window->handle, GA_PARENT),
                    reinterpret_cast<POINT*>(&outer), 2);
    place = {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
    if (auto* form = dynamic_cast<TForm*>(Owner))
        SendMessageW(window->handle, WM_SETFONT,
                     WPARAM(static_cast<vcl::win32::FormWindow&>(form->native()).font), FALSE);
}

// Its controls first, while their windows still exist.
TWinControl::~TWinControl() {
    DestroyComponents();
}

void TWinControl::placeWindow() {
    SetWindowPos(window->handle, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    // Screen readers take a control's name from its window's text.
    SetWindowTextW(window->handle, toWide(value).c_str());
}

TWinControl* vcl::win32::controlOf(HWND window) {
    return window ? reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA))
                  : nullptr;
}

HWND vcl::win32::childWindow(TComponent* owner, const wchar_t* windowClass, DWORD style,
                             DWORD exStyle) {
    auto* parent = dynamic_cast<TWinControl*>(owner);
    return CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent ? handle(*parent) : nullptr, nullptr, instance(), nullptr);
}
