/*
 * Makes, moves and destroys the native window behind a control. The constructor stores the
 * object's address in the window's user data, from which windowOf gets back to it when a message
 * names only the handle; the destructor takes it out again.
 */
#include "vcl/TForm.h"
#include "vcl/win32/peers.h"

namespace vcl::win32 {

Window::Window(TWinControl& control, ControlPeer* parent, const wchar_t* windowClass, DWORD style,
               DWORD exStyle)
    : control(control) {
    const bool form = dynamic_cast<TForm*>(&control);
    Window* parentWindow = windowOf(parent);
    handle =
        CreateWindowExW(exStyle, windowClass, L"", form ? style : WS_CHILD | WS_VISIBLE | style,
                        control.Left(), control.Top(), control.Width(), control.Height(),
                        form           ? applicationWindow()
                        : parentWindow ? parentWindow->handle
                                       : nullptr,
                        nullptr, instance(), nullptr);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (auto* parentForm = dynamic_cast<FormWindow*>(parentWindow); parentForm && !form)
        SendMessageW(handle, WM_SETFONT, WPARAM(parentForm->font), FALSE);
}

Window::~Window() {
    if (handle) {
        // Cleared first, as DestroyWindow sends messages while the derived part is already gone;
        // windowOf then gives null for them.
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        DestroyWindow(handle);
    }
}

void Window::place(int left, int top, int width, int height) {
    if (!handle)
        return;
    RECT outer;
    GetWindowRect(handle, &outer);
    // From screen to the parent's client coordinates, in which left and top are given: with the
    // parent's client origin at 100, 50, a window at 110, 70 is at 10, 20.
    MapWindowPoints(nullptr, GetAncestor(handle, GA_PARENT), reinterpret_cast<POINT*>(&outer), 2);
    if (outer.left != left || outer.top != top || outer.right - outer.left != width ||
        outer.bottom - outer.top != height)
        SetWindowPos(handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

Window* windowOf(HWND window) {
    return window ? reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)) : nullptr;
}

} // namespace vcl::win32
