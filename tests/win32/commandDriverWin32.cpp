// The command driver over the Win32 API: the main window made on first use, the open dialog
// answered as a user answers it, at the keyboard, the tree read back through its messages.
#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/commandDriver.h"
#include "tests/win32/wideText.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/win32/peers.h"

namespace {

// Answers the open dialogs of one command as a user does: once the name field has the
// keyboard's focus, types the path into what the field shows (an empty one types nothing)
// and presses Enter, or cancels when there is none, or when the dialog is still there after
// the answer (it went into a folder). It notes whether each stood over the window `form`,
// owned by it, with the form taking no input meanwhile; and the text of a box the dialog
// showed over itself (refusing the name, say), which it closes before it cancels the dialog.
class DialogAnswer {
public:
    DialogAnswer(const std::optional<std::string>& path, HWND form) {
        answer = path ? std::optional(wide(*path)) : std::nullopt;
        owner = form;
        shown = 0;
        overTheForm = true;
        answered = nullptr;
        confirmed = nullptr;
        box.clear();
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~DialogAnswer() { KillTimer(nullptr, timer); }

    static int shown;
    static bool overTheForm;
    static std::wstring box;
    // The dialog in which Open was pressed; null before.
    static std::atomic<HWND> confirmed;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), findDialog, LPARAM(&dialog));
        if (!dialog)
            return;
        if (HWND over = GetWindow(dialog, GW_OWNER) == answered ? dialog
                        : dialog == answered                    ? GetWindow(dialog, GW_ENABLEDPOPUP)
                                                                : nullptr;
            answered && over && over != answered) {
            wchar_t text[256] = L"";
            GetDlgItemTextW(over, 0xFFFF, text, 256); // a message box's text
            box = text;
            PostMessageW(over, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (dialog != answered)
            overTheForm =
                overTheForm && GetWindow(dialog, GW_OWNER) == owner && !IsWindowEnabled(owner);
        if (dialog != answered && answer) {
            // Keys go where the keyboard's focus is: into the name field once it has it.
            HWND field = GetFocus();
            wchar_t name[16] = L"";
            GetClassNameW(field, name, 16);
            if (!IsChild(dialog, field) || lstrcmpiW(name, L"Edit"))
                return;
            ++shown;
            answered = dialog;
            type(field, *answer);
            confirmed = dialog;
            return;
        }
        if (dialog != answered)
            ++shown;
        answered = dialog;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    // Types `text` into `field` as the keyboard gives characters, then presses Enter:
    // keyboard input, which the dialog's own loop hands on.
    static void type(HWND field, const std::wstring& text) {
        for (wchar_t character : text)
            PostMessageW(field, WM_CHAR, character, 1);
        PostMessageW(field, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageW(field, WM_KEYUP, VK_RETURN, LPARAM(0xC0000001));
    }

    // Keeps in `found` the thread's dialog box on screen, if `window` is one.
    static BOOL CALLBACK findDialog(HWND window, LPARAM found) {
        wchar_t name[16] = L"";
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") || !IsWindowVisible(window))
            return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    static std::optional<std::wstring> answer;
    static HWND owner;
    static HWND answered;
    UINT_PTR timer;
};

int DialogAnswer::shown;
bool DialogAnswer::overTheForm;
std::wstring DialogAnswer::box;
HWND DialogAnswer::owner;
std::atomic<HWND> DialogAnswer::confirmed;
std::optional<std::wstring> DialogAnswer::answer;
HWND DialogAnswer::answered;

// Ends the test program when the command is still running ten seconds after the dialog in
// which Open was pressed is gone: a read that waits for another program would freeze the
// window, and the test, for good. The command itself takes milliseconds; the bound is for a
// busy machine, where wine's processes can wait seconds for a core. (Under wine without a
// window manager, a dialog takes two seconds to go.)
class Watchdog {
public:
    explicit Watchdog(std::string what) : what(std::move(what)), thread([this] { watch(); }) {}
    ~Watchdog() {
        done = true;
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch() {
        DWORD gone = 0;
        for (; !done; Sleep(10)) {
            const HWND dialog = DialogAnswer::confirmed;
            if (!gone && dialog && !IsWindow(dialog))
                gone = GetTickCount();
            if (gone && GetTickCount() - gone > 10000) {
                std::printf("FAIL the window froze on %s\n", what.c_str());
                std::fflush(stdout);
                ExitProcess(1);
            }
        }
    }

    const std::string what;
    std::atomic<bool> done{false};
    std::thread thread;
};

HTREEITEM next(HWND tree, UINT how, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, LPARAM(item)));
}

std::string outline(HWND tree, HTREEITEM first) {
    std::string out;
    for (HTREEITEM item = first; item; item = next(tree, TVGN_NEXT, item)) {
        if (!out.empty())
            out += ", ";
        out += itemText(tree, item);
        if (HTREEITEM child = next(tree, TVGN_CHILD, item)) {
            out += '(';
            out += outline(tree, child);
            out += ')';
        }
    }
    return out;
}

TFormMain& form() {
    static TFormMain* made = [] {
        Application->Initialize();
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        ShowWindow(vcl::win32::handle(*FormMain), SW_SHOWNORMAL);
        return FormMain;
    }();
    return *made;
}

} // namespace

namespace commandDriver {

const bool dialogShowsFileGiven = true;

// A folder named after the test program, in the temporary folder.
std::string folder() {
    static const std::string made = [] {
        wchar_t temporary[MAX_PATH], program[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring name = program;
        name = name.substr(name.find_last_of(L'\\') + 1);
        const std::wstring path = temporary + name.substr(0, name.find_last_of(L'.'));
        CreateDirectoryW(path.c_str(), nullptr);
        return utf8(path.c_str());
    }();
    return made;
}

std::string path(const std::string& name) {
    return folder() + "\\" + name;
}

std::string write(const std::string& name, const std::string& bytes) {
    const std::string written = path(name);
    FILE* file = _wfopen(wide(written).c_str(), L"wb");
    const bool complete = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file)
        std::fclose(file);
    if (!complete)
        throw std::runtime_error("cannot write " + written);
    return written;
}

std::string parse(const std::optional<std::string>& path) {
    DialogAnswer dialogs(path, vcl::win32::handle(form()));
    Watchdog watchdog(path.value_or("cancel"));
    SendMessageW(vcl::win32::handle(*form().BitBtnGo), BM_CLICK, 0, 0);
    if (!DialogAnswer::box.empty())
        return "<the dialog showed a box: " + utf8(DialogAnswer::box.c_str()) + ">";
    if (DialogAnswer::shown != 1 || form().parser)
        return "<dialog shown " + std::to_string(DialogAnswer::shown) + " times, parser left " +
               std::to_string(form().parser != nullptr) + ">";
    if (!DialogAnswer::overTheForm)
        return "<the dialog was not the form's own, or the form took input meanwhile>";
    HWND tree = vcl::win32::handle(*form().TreeViewMain);
    return outline(tree, next(tree, TVGN_ROOT, nullptr));
}

// Nobody may have a file open to be the one who opens it sharing it with nobody.
bool heldOpen(const std::string& path) {
    HANDLE file =
        CreateFileW(wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

} // namespace commandDriver
