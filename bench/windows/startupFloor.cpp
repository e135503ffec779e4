// The floor for the Windows start-up benchmark: the program's window written by hand over
// the Win32 API, as its description has it, quitting after its first paint: a taskbar
// entry of its own that reads the application's title, which is not the window's caption
// (an owner window, shown without a size); a sizeable frame with its caption at the
// described place and size, owned by that entry, the program's icon, the form's font
// (11 px, its face or the closest sans-serif); a tree view with lines and buttons, indent
// 19, the image strip as its pictures and its accessible name, which has the keyboard
// focus, being first in Tab order; a button with the glyph. The same manifest (common
// controls 6, the screen's density) and the same pictures; only the libraries start-up
// needs.
#include <windows.h>

#include <commctrl.h>

namespace {

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW formClass{};
    formClass.cbSize = sizeof formClass;
    formClass.lpfnWndProc = formProcedure;
    formClass.hInstance = instance;
    formClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 32, 32, 0));
    formClass.hIconSm =
        static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 16, 16, 0));
    WNDCLASSEXW entryClass = formClass;
    entryClass.lpfnWndProc = DefWindowProcW;
    entryClass.lpszClassName = L"Entry";
    RegisterClassExW(&entryClass);
    formClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    formClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    formClass.lpszClassName = L"Form";
    RegisterClassExW(&formClass);
    HWND entry = CreateWindowExW(
        0, L"Entry", L"Sample zandrel application",
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, GetSystemMetrics(SM_CXSCREEN) / 2,
        GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr, instance, nullptr);

    LOGFONTW face{};
    face.lfHeight = -11;
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(face.lfFaceName, L"MS Sans Serif", LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&face);

    HWND form = CreateWindowExW(WS_EX_CONTROLPARENT, L"Form", L"FormMain",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 187, 110, 326, 279, entry,
                                nullptr, instance, nullptr);
    HWND tree = CreateWindowExW(WS_EX_CLIENTEDGE, WC_TREEVIEWW, L"Element tree",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS |
                                    TVS_LINESATROOT | TVS_EDITLABELS,
                                6, 6, 229, 235, form, nullptr, instance, nullptr);
    SendMessageW(tree, WM_SETFONT, WPARAM(font), FALSE);
    SendMessageW(tree, TVM_SETINDENT, 19, 0);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2);
    auto* strip = static_cast<HBITMAP>(
        LoadImageW(instance, L"IMAGELIST", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ImageList_AddMasked(images, strip, RGB(255, 0, 255));
    DeleteObject(strip);
    SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, LPARAM(images));
    HWND button = CreateWindowExW(0, L"BUTTON", L"Parse file",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 240, 48, 75,
                                  25, form, nullptr, instance, nullptr);
    SendMessageW(button, WM_SETFONT, WPARAM(font), FALSE);
    SendMessageW(button, BM_SETIMAGE, IMAGE_ICON,
                 LPARAM(LoadImageW(instance, L"RETRY", IMAGE_ICON, 16, 16, 0)));

    ShowWindow(entry, SW_SHOWNA);
    ShowWindow(form, SW_SHOWNORMAL);
    SetFocus(tree);
    UpdateWindow(form);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(form, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
