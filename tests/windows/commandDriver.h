#pragma once

// The parse command as a user runs it on Windows, in process: a click on the real button of
// the program's own main window, the real open dialog answered with a file's path, the tree
// read back through the tree view's messages.
#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "tests/check.h"
#include "tests/windows/wideText.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"

namespace {

// A folder of the test's own under the temporary folder, made once.
std::wstring folder(const wchar_t* name) {
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    std::wstring path = std::wstring(temporary) + name;
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

std::wstring writeFile(const std::wstring& path, const std::string& content) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    const bool written =
        file && std::fwrite(content.data(), 1, content.size(), file) == content.size();
    if (file)
        std::fclose(file);
    if (!written)
        check::fail(__FILE__, __LINE__, "cannot write " + utf8(path.c_str()));
    return path;
}

// Answers the open dialogs of one command as a user does: types the path as the file name
// and presses Open, or cancels when there is none, or when the dialog is still there after
// the answer (it went into a folder).
class DialogAnswer {
public:
    explicit DialogAnswer(std::wstring path) {
        answer = std::move(path);
        shown = 0;
        answered = nullptr;
        confirmed = nullptr;
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~DialogAnswer() { KillTimer(nullptr, timer); }

    static int shown;
    // The dialog in which Open was pressed; null before.
    static std::atomic<HWND> confirmed;

private:
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), findDialog, LPARAM(&dialog));
        if (!dialog)
            return;
        if (dialog != answered && !answer.empty()) {
            ++shown;
            answered = dialog;
            SetDlgItemTextW(dialog, 0x47C, answer.c_str()); // the file name box, cmb13
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            confirmed = dialog;
            return;
        }
        if (dialog != answered)
            ++shown;
        answered = dialog;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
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

    static std::wstring answer;
    static HWND answered;
    UINT_PTR timer;
};

int DialogAnswer::shown;
std::atomic<HWND> DialogAnswer::confirmed;
std::wstring DialogAnswer::answer;
HWND DialogAnswer::answered;

HTREEITEM next(HWND tree, UINT how, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, LPARAM(item)));
}

// The tree as text, "a(b, c(d))".
std::string outline(HWND tree, HTREEITEM first) {
    std::string out;
    for (HTREEITEM item = first; item; item = next(tree, TVGN_NEXT, item)) {
        wchar_t label[512] = L"";
        TVITEMW query{};
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = item;
        query.pszText = label;
        query.cchTextMax = 512;
        SendMessageW(tree, TVM_GETITEMW, 0, LPARAM(&query));
        if (!out.empty())
            out += ", ";
        out += utf8(label);
        if (HTREEITEM child = next(tree, TVGN_CHILD, item)) {
            out += '(';
            out += outline(tree, child);
            out += ')';
        }
    }
    return out;
}

TFormMain* form() {
    static TFormMain* made = [] {
        Application->Initialize();
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        ShowWindow(FormMain->Handle(), SW_SHOWNORMAL);
        return FormMain;
    }();
    return made;
}

// Clicks "Parse file", answers the dialog with `path` (cancels without one) and returns the
// tree; or what went wrong when the dialog did not show once or `parser` was left set.
std::string parse(const std::wstring& path) {
    DialogAnswer dialogs(path);
    SendMessageW(form()->BitBtnGo->Handle(), BM_CLICK, 0, 0);
    if (DialogAnswer::shown != 1 || form()->parser)
        return "<dialog shown " + std::to_string(DialogAnswer::shown) + " times>";
    HWND tree = form()->TreeViewMain->Handle();
    return outline(tree, next(tree, TVGN_ROOT, nullptr));
}

} // namespace
