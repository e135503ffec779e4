#include "vcl/TApplication.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

namespace {

// Enter presses no button: the dialog manager would press the one that has the focus. (The
// edit box in which a node is renamed asks for every key itself.) The key and the character
// it types have the same code, VK_RETURN and '\r'.
bool keyForTheControl(const MSG& message) {
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
           message.wParam == VK_RETURN;
}

LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND form = Application->MainForm() ? vcl::win32::handle(*Application->MainForm()) : nullptr;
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

} // namespace

// The platform hands the program nothing through these arguments.
TApplication::TApplication(int&, char**)
    : TComponent(nullptr), platform(std::make_unique<Native>()) {
    Application = this;
}

// The forms first, while the application's window still owns them.
TApplication::~TApplication() {
    DestroyComponents();
    if (platform->handle)
        DestroyWindow(platform->handle);
    Application = nullptr;
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    if (platform->handle)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = applicationProcedure;
    windowClass.hInstance = vcl::win32::instance();
    windowClass.hIcon = vcl::win32::programIcon(32);
    windowClass.hIconSm = vcl::win32::programIcon(16);
    windowClass.lpszClassName = L"TApplication";
    RegisterClassExW(&windowClass);
    // No size: a taskbar entry, never a window on the screen.
    platform->handle = CreateWindowExW(
        0, L"TApplication", toWide(title).c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, GetSystemMetrics(SM_CXSCREEN) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, vcl::win32::instance(), nullptr);
}

void TApplication::SetTitle(const AnsiString& value) {
    title = value;
    if (platform->handle)
        SetWindowTextW(platform->handle, toWide(title).c_str());
}

void TApplication::Run() {
    if (!mainForm)
        return;
    HWND window = vcl::win32::handle(*mainForm);
    if (platform->handle)
        ShowWindow(platform->handle, SW_SHOWNA);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Null once the form's window is gone.
        HWND form = vcl::win32::handle(*mainForm);
        if (form && !keyForTheControl(message) && IsDialogMessageW(form, &message))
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

HICON vcl::win32::programIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(instance(), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}
