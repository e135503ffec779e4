#include "vcl/TApplication.h"
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

namespace {

// Enter presses no button: the dialog manager would press the one that has the focus. (The
// edit box in which a node is renamed asks for every key itself.) The key and the character
// it types have the same code, VK_RETURN and '\r'.
bool keyForTheControl(const MSG& message) {
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) &&
           message.wParam == VK_RETURN;
}

LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TForm* mainForm = Application->MainForm();
    HWND form = mainForm && mainForm->HandleAllocated() ? handle(*mainForm) : nullptr;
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

// The running program; the window stands for it outside its forms.
class ApplicationWindow final : public ApplicationPeer {
public:
    ~ApplicationWindow() override {
        if (handle)
            DestroyWindow(handle);
    }

    void initialize(const AnsiString& title) override {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        if (handle)
            return;
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = applicationProcedure;
        windowClass.hInstance = instance();
        windowClass.hIcon = programIcon(32);
        windowClass.hIconSm = programIcon(16);
        windowClass.lpszClassName = L"TApplication";
        RegisterClassExW(&windowClass);
        // No size: a taskbar entry, never a window on the screen.
        handle = CreateWindowExW(
            0, L"TApplication", toWide(title).c_str(),
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, GetSystemMetrics(SM_CXSCREEN) / 2,
            GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance(), nullptr);
    }

    void setTitle(const AnsiString& title) override {
        if (handle)
            SetWindowTextW(handle, toWide(title).c_str());
    }

    void run(FormPeer& mainForm) override {
        const Window& form = *windowOf(&mainForm);
        if (handle)
            ShowWindow(handle, SW_SHOWNA);
        ShowWindow(form.handle, SW_SHOWNORMAL);
        UpdateWindow(form.handle);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            // Null once the form's window is gone.
            if (form.handle && !keyForTheControl(message) &&
                IsDialogMessageW(form.handle, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void showException(const AnsiString& title, const AnsiString& message) override {
        HWND owner = GetActiveWindow();
        MessageBoxW(owner, toWide(message).c_str(), toWide(title).c_str(),
                    MB_OK | MB_ICONERROR | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    }

    HWND handle = nullptr;
};

} // namespace

// The platform hands the program nothing through these arguments.
std::unique_ptr<ApplicationPeer> Backend::application(int&, char**) {
    return std::make_unique<ApplicationWindow>();
}

HWND applicationWindow() {
    return Application ? static_cast<ApplicationWindow&>(Application->peer()).handle : nullptr;
}

HICON programIcon(int size) {
    return static_cast<HICON>(
        LoadImageW(instance(), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

} // namespace vcl::win32
