#include "vcl/win32/TForm.h"

#include <cstdlib>
#include <string>

#include "vcl/Exception.h"
#include "vcl/formDescription.h"
#include "vcl/win32/TApplication.h"
#include "vcl/win32/wideString.h"

namespace {

const wchar_t formClass[] = L"TForm";

void registerFormClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = Application->Instance;
        windowClass.hIcon = Application->Icon(32);
        windowClass.hIconSm = Application->Icon(16);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

TForm::TForm(TComponent* Owner) : TWinControl(Owner) {
    registerFormClass(windowProcedure);
    fontHandle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    Attach(CreateWindowExW(WS_EX_CONTROLPARENT, formClass, L"",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, Application->Handle(), nullptr,
                           Application->Instance, nullptr));
    RECT outer;
    GetWindowRect(handle, &outer);
    place = outer;
    formFont.OnChange = [this] { applyFont(); };
}

TForm::~TForm() {
    if (fontHandle != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(fontHandle);
}

void TForm::Load(const TPublished& published) {
    const std::string name = published.DescriptionName();
    const std::string_view description = Application->Resource(name);
    if (description.empty())
        throw Exception("Form description " + name + " not found");
    loadFormDescription(*this, published, description, name);
    HDC screen = GetDC(nullptr);
    const int screenDensity = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (PixelsPerInch > 0 && PixelsPerInch != screenDensity) {
        ScaleBy(screenDensity, PixelsPerInch);
        PixelsPerInch = screenDensity;
    }
}

void TForm::ScaleBy(int M, int D) {
    const RECT was = place;
    place.right = place.left + MulDiv(was.right - was.left, M, D);
    place.bottom = place.top + MulDiv(was.bottom - was.top, M, D);
    Place();
    ScaleControls(M, D);
    if (formFont.Height) {
        formFont.Height = MulDiv(formFont.Height, M, D);
        applyFont();
    }
}

void TForm::SetCaption(const AnsiString& value) {
    SetWindowTextW(handle, toWide(value).c_str());
}

// The dialog manager moves the focus through the controls in the order of their windows.
void TForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
    HWND after = HWND_TOP;
    for (TWinControl* control : controls) {
        SetWindowPos(control->Handle(), after, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control->Handle();
    }
}

void TForm::applyFont() {
    LOGFONTW font{};
    GetObjectW(fontHandle, sizeof font, &font);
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
    if (fontHandle != GetStockObject(DEFAULT_GUI_FONT))
        DeleteObject(fontHandle);
    fontHandle = made;
    for (HWND child = GetWindow(handle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, WM_SETFONT, WPARAM(fontHandle), TRUE);
}

LRESULT CALLBACK TForm::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // From a control; Enter and Esc reach the form as IDOK and IDCANCEL from no control,
        // and do nothing.
        if (TWinControl* control = TWinControl::Of(reinterpret_cast<HWND>(lParam)))
            control->Command(HIWORD(wParam));
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (TWinControl* control = TWinControl::Of(header->hwndFrom))
            return control->Notify(header);
        return 0;
    }
    case WM_ACTIVATE:
        // Leaving the window, for a dialog of its own say: the control with the focus then
        // gets it back when the window is active again.
        if (auto* form = dynamic_cast<TForm*>(TWinControl::Of(window));
            form && LOWORD(wParam) == WA_INACTIVE && IsChild(window, GetFocus()))
            form->focused = GetFocus();
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_SETFOCUS:
        if (auto* form = dynamic_cast<TForm*>(TWinControl::Of(window)))
            SetFocus(form->focused && IsChild(window, form->focused)
                         ? form->focused
                         : GetNextDlgTabItem(window, nullptr, FALSE));
        return 0;
    case WM_SYSCOMMAND:
        // The main form goes down with the taskbar entry, which brings it back.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && Application->Handle() && Application->MainForm() &&
            Application->MainForm()->Handle() == window) {
            SendMessageW(Application->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DESTROY:
        if (Application->MainForm() && Application->MainForm()->Handle() == window)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        if (auto* form = dynamic_cast<TForm*>(TWinControl::Of(window)))
            form->handle = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
