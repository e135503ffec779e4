#include "vcl/TForm.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

using vcl::win32::FormWindow;

namespace {

const wchar_t formClass[] = L"TForm";

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* form = dynamic_cast<TForm*>(vcl::win32::controlOf(window));
    auto* formWindow = form ? &static_cast<FormWindow&>(form->native()) : nullptr;
    TForm* mainForm = Application->MainForm();
    switch (message) {
    case WM_COMMAND:
        // From a control; Enter and Esc reach the form as IDOK and IDCANCEL from no control,
        // and do nothing.
        if (TWinControl* control = vcl::win32::controlOf(reinterpret_cast<HWND>(lParam)))
            control->native().command(HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (TWinControl* control = vcl::win32::controlOf(header->hwndFrom))
            return control->native().notify(header);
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
        if ((wParam & 0xFFF0) == SC_MINIMIZE && Application->native().handle && form &&
            form == mainForm) {
            SendMessageW(Application->native().handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
        if (form && form == mainForm)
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

// The form class, registered once.
void registerFormClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = vcl::win32::instance();
        windowClass.hIcon = vcl::win32::programIcon(32);
        windowClass.hIconSm = vcl::win32::programIcon(16);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

FormWindow::FormWindow()
    : Native(formClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT) {
    registerFormClass();
}

FormWindow::~FormWindow() {
    if (font != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(font);
}

TForm::TForm(TComponent* Owner) : TWinControl(Owner, std::make_unique<FormWindow>()) {
    formFont.OnChange = [this] { applyFont(); };
}

void TForm::SetCaption(const AnsiString& value) {
    SetWindowTextW(vcl::win32::handle(*this), toWide(value).c_str());
}

// The dialog manager moves the focus through the controls in the order of their windows. A
// window already in its place, as when the controls were made in their Tab order, stays.
void TForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
    HWND after = nullptr;
    for (TWinControl* control : controls) {
        HWND window = vcl::win32::handle(*control);
        if (GetWindow(window, GW_HWNDPREV) != after)
            SetWindowPos(window, after ? after : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

void TForm::applyFont() {
    auto& window = static_cast<FormWindow&>(native());
    LOGFONTW font{};
    GetObjectW(window.font, sizeof font, &font);
    font.lfHeight = formFont.Height ? formFont.Height : font.lfHeight;
    font.lfCharSet = formFont.Charset;
    font.lfWeight = formFont.Style[fsBold] ? FW_BOLD : FW_NORMAL;
    font.lfItalic = formFont.Style[fsItalic];
    font.lfUnderline = formFont.Style[fsUnderline];
    font.lfStrikeOut = formFont.Style[fsStrikeOut];
    if (!formFont.Name.IsEmpty()) {
        // Where the face is missing, the font mapper takes the closest sans-serif one.
        font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        lstrcpynW(font.lfFaceName, toWide(formFont.Name).c_str(), LF_FACESIZE);
    }
    HFONT made = CreateFontIndirectW(&font);
    if (!made)
        return;
    if (window.font != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(window.font);
    window.font = made;
    for (HWND child = GetWindow(window.handle, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, WPARAM(window.font), TRUE);
}
