#include "vcl/win32/TApplication.h"

#include <commctrl.h>

#include "vcl/win32/wideString.h"

namespace {

TApplication theApplication(GetModuleHandleW(nullptr));

// Enter presses no button: the dialog manager would press the one that has the focus. (The
// edit box in which a node is renamed asks for every key itself.)
bool keyForTheControl(const MSG& message) {
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
           (message.wParam == VK_RETURN || message.wParam == L'\r');
}

} // namespace

TApplication* Application = &theApplication;

TApplication::TApplication(HINSTANCE instance) : TComponent(nullptr), Instance(instance) {}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (handle)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = Instance;
    windowClass.hIcon = Icon(32);
    windowClass.hIconSm = Icon(16);
    windowClass.lpszClassName = L"TApplication";
    RegisterClassExW(&windowClass);
    // No size: a taskbar entry, never a window on the screen.
    handle = CreateWindowExW(0, L"TApplication", toWide(title).c_str(),
                             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                             GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                             0, 0, nullptr, nullptr, Instance, nullptr);
}

void TApplication::SetTitle(const AnsiString& value) {
    title = value;
    if (handle)
        SetWindowTextW(handle, toWide(title).c_str());
}

HICON TApplication::Icon(int size) const {
    return static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON, size, size, 0));
}

std::string_view TApplication::Resource(const std::string& name) const {
    HRSRC found = FindResourceW(Instance, toWide(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(Instance, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    return bytes
               ? std::string_view(static_cast<const char*>(bytes), SizeofResource(Instance, found))
               : std::string_view();
}

void TApplication::Run() {
    if (!mainForm)
        return;
    HWND window = mainForm->Handle();
    if (handle)
        ShowWindow(handle, SW_SHOWNA);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (mainForm->Handle() && !keyForTheControl(message) &&
            IsDialogMessageW(mainForm->Handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void TApplication::ShowException(const Exception& exception) {
    HWND owner = GetActiveWindow();
    MessageBoxW(owner, toWide(exception.Message).c_str(), toWide(title).c_str(),
                MB_OK | MB_ICONERROR | (owner ? MB_APPLMODAL : MB_TASKMODAL));
}

LRESULT CALLBACK TApplication::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    HWND form = Application->mainForm ? Application->mainForm->Handle() : nullptr;
    // The main form, or the dialog it shows, becomes the active window.
    auto activateForm = [form] {
        if (form && IsWindowVisible(form))
            SetActiveWindow(GetLastActivePopup(form));
    };
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            activateForm();
        return 0;
    case WM_SYSCOMMAND:
        // The forms go with the entry when it is minimized, and come back with it.
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
            ShowOwnedPopups(window, FALSE);
            ShowWindow(window, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            ShowOwnedPopups(window, TRUE);
            activateForm();
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
        }
    case WM_CLOSE:
        if (form)
            PostMessageW(form, WM_CLOSE, 0, 0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
