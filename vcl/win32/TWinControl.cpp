#include "vcl/win32/TWinControl.h"

#include "vcl/win32/TApplication.h"
#include "vcl/win32/TForm.h"
#include "vcl/win32/wideString.h"

TWinControl::TWinControl(TComponent* Owner) : TComponent(Owner) {}

TWinControl::TWinControl(TComponent* Owner, const wchar_t* windowClass, DWORD style, DWORD exStyle)
    : TComponent(Owner) {
    auto* parent = dynamic_cast<TWinControl*>(Owner);
    Attach(CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                           parent ? parent->Handle() : nullptr, nullptr, Application->Instance,
                           nullptr));
    if (auto* form = dynamic_cast<TForm*>(Owner))
        SendMessageW(handle, WM_SETFONT, WPARAM(form->FontHandle()), FALSE);
}

TWinControl::~TWinControl() {
    // Its controls first, while their windows still exist.
    DestroyComponents();
    if (handle) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

void TWinControl::Attach(HWND window) {
    handle = window;
    SetWindowLongPtrW(handle, GWLP_USERDATA, LONG_PTR(this));
}

TWinControl* TWinControl::Of(HWND window) {
    return window ? reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA))
                  : nullptr;
}

void TWinControl::Place() {
    SetWindowPos(handle, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWinControl::SetLeft(int value) {
    place.right += value - place.left;
    place.left = value;
    Place();
}

void TWinControl::SetTop(int value) {
    place.bottom += value - place.top;
    place.top = value;
    Place();
}

void TWinControl::SetWidth(int value) {
    place.right = place.left + value;
    Place();
}

void TWinControl::SetHeight(int value) {
    place.bottom = place.top + value;
    Place();
}

void TWinControl::ScaleBy(int M, int D) {
    const RECT was = place;
    place = {MulDiv(was.left, M, D), MulDiv(was.top, M, D), 0, 0};
    place.right = place.left + MulDiv(was.right - was.left, M, D);
    place.bottom = place.top + MulDiv(was.bottom - was.top, M, D);
    Place();
    ScaleControls(M, D);
}

void TWinControl::ScaleControls(int M, int D) {
    for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (TWinControl* control = Of(child))
            control->ScaleBy(M, D);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    SetWindowTextW(handle, toWide(value).c_str());
}
