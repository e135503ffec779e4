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
}

HICON TApplication::Icon(int size) const {
    return static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON, size, size, 0));
}

void TApplication::Run() {
    if (!mainForm)
        return;
    HWND window = mainForm->Handle();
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
