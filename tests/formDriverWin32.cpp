// The form driver over the Win32 API: windows shown, buttons clicked through their own
// message, message boxes read through their controls.
#include <windows.h>

#include "tests/formDriver.h"
#include "tests/windows/wideText.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"

namespace {

// Reads and dismisses every message box of the thread as a user would: notes its caption
// and text, then presses OK.
class BoxWatcher {
public:
    BoxWatcher() {
        // The list is static because the callbacks get no pointer to the watcher. It is emptied
        // for each new one, so only one watcher may be in use at a time.
        boxes.clear();
        // A timer without a window calls tick from whatever message loop the thread runs, and so
        // from the loop of a modal box too, while the click that opened it is still waiting.
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~BoxWatcher() { KillTimer(nullptr, timer); }

    static std::vector<std::string> boxes;

private:
    static BOOL CALLBACK dismiss(HWND window, LPARAM) {
        wchar_t name[16] = L"";
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") || !IsWindowVisible(window))
            return TRUE;
        wchar_t title[256] = L"", text[512] = L"";
        GetWindowTextW(window, title, 256);
        GetDlgItemTextW(window, 0xFFFF, text, 512);
        boxes.push_back(utf8(title) + ": " + utf8(text));
        SendMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), dismiss, 0);
    }

    UINT_PTR timer;
};

std::vector<std::string> BoxWatcher::boxes;

} // namespace

namespace formDriver {

void show(TForm& form) {
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
}

bool isShown(TForm& form) {
    return IsWindowVisible(form.Handle());
}

std::vector<std::string> click(TBitBtn& button) {
    BoxWatcher watcher;
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    return BoxWatcher::boxes;
}

} // namespace formDriver
