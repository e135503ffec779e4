#include "vcl/TApplication.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

namespace {

const wchar_t formClass[] = L"TForm";

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* formWindow = dynamic_cast<FormWindow*>(windowOf(window));
    const bool mainForm = formWindow && &formWindow->control == Application->MainForm();
    switch (message) {
    case WM_COMMAND:
        // From a control; Enter and Esc reach the form as IDOK and IDCANCEL from no control,
        // and do nothing.
        if (Window* control = windowOf(reinterpret_cast<HWND>(lParam)))
            control->command(HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (Window* control = windowOf(header->hwndFrom))
            return control->notify(header);
        return 0;
    }
    case WM_ACTIVATE:
        // Leaving the window, for a dialog of its own say: the control with the focus then
        // gets it back when the window is active again.
        if (formWindow && LOWORD(wParam) == WA_INACTIVE && IsChild(window, GetFocus()))
            formWindow->focused = GetFocus();
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETFOCUS:
        if (formWindow)
            SetFocus(formWindow->focused && IsChild(window, formWindow->focused)
                         ? formWindow->focused
                         : GetNextDlgTabItem(window, nullptr, FALSE));
        return 0;
    case WM_SYSCOMMAND:
        // The main form goes down with the taskbar entry, which brings it back.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && applicationWindow() && mainForm) {
            SendMessageW(applicationWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
        if (mainForm)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        if (formWindow)
            formWindow->handle = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The form class, registered with the first form.
const wchar_t* registeredFormClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = instance();
        windowClass.hIcon = programIcon(32);
        windowClass.hIconSm = programIcon(16);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
    return formClass;
}

} // namespace

std::unique_ptr<FormPeer> Backend::form(TForm& form, ControlPeer* owner) {
    return std::make_unique<FormWindow>(form, owner);
}

FormWindow::FormWindow(TForm& form, ControlPeer* owner)
    : WindowPeer(form, owner, registeredFormClass(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                 WS_EX_CONTROLPARENT) {}

FormWindow::~FormWindow() {
    if (font != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(font);
}

// Over the window's own font, which is the platform's until it is first set.
void FormWindow::setFont(const TFont& given) {
    LOGFONTW made{};
    GetObjectW(font, sizeof made, &made);
    made.lfHeight = given.Height ? given.Height : made.lfHeight;
    made.lfCharSet = given.Charset;
    made.lfWeight = given.Style[fsBold] ? FW_BOLD : FW_NORMAL;
    made.lfItalic = given.Style[fsItalic];
    made.lfUnderline = given.Style[fsUnderline];
    made.lfStrikeOut = given.Style[fsStrikeOut];
    if (!given.Name.IsEmpty()) {
        // Where the face is missing, the font mapper takes the closest sans-serif one.
        made.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpynW(made.lfFaceName, toWide(given.Name).c_str(), LF_FACESIZE);
    }
    HFONT created = CreateFontIndirectW(&made);
    if (!created)
        return;
    if (font != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(font);
    font = created;
    for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, WPARAM(font), TRUE);
}

// The dialog manager moves the focus through the controls in the order of their windows. A
// window already in its place, as when the controls were made in their Tab order, stays.
void FormWindow::setTabOrder(const std::vector<ControlPeer*>& controls) {
    HWND after = nullptr;
    for (ControlPeer* control : controls) {
        HWND window = windowOf(control)->handle;
        if (GetWindow(window, GW_HWNDPREV) != after)
            SetWindowPos(window, after ? after : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

} // namespace vcl::win32
