#include "vcl/win32/TApplication.h"

#include <commctrl.h>

#include "vcl/win32/wideString.h"

namespace {

TApplication theApplication(GetModuleHandleW(nullptr));

// The edit box in which the user renames a tree's node: Enter and Esc end the editing there,
// and must not go to the dialog manager.
bool editingALabel(HWND focus) {
    wchar_t parentClass[32] = L"";
    return focus && GetClassNameW(GetParent(focus), parentClass, 32) &&
           lstrcmpiW(parentClass, WC_TREEVIEWW) == 0;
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
    SetFocus(GetNextDlgTabItem(window, nullptr, FALSE));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (mainForm->Handle() && !editingALabel(GetFocus()) &&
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
