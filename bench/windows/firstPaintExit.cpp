// Linked into a program for the Windows start-up benchmark: the program ends as soon as a
// top-level window of it has handled its first paint, which it is sent as it is shown
// (UpdateWindow), and leaves the rest to the system: what is timed is the start-up, not
// the destruction of its windows (under wine without a window manager, a shown window
// takes seconds to go).
#include <windows.h>

namespace {

HHOOK hook;

LRESULT CALLBACK afterSent(int code, WPARAM wParam, LPARAM lParam) {
    const auto& message = *reinterpret_cast<CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message.message == WM_PAINT &&
        !(GetWindowLongW(message.hwnd, GWL_STYLE) & WS_CHILD))
        ExitProcess(0);
    return CallNextHookEx(hook, code, wParam, lParam);
}

const bool watching =
    (hook = SetWindowsHookExW(WH_CALLWNDPROCRET, afterSent, nullptr, GetCurrentThreadId()));

} // namespace
