// The parse command as a user runs it on Windows: a click on the real button, the real open
// dialog answered with a file's path, the tree read back through the tree view's messages.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "tests/check.h"
#include "tests/windows/wideText.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"

namespace {

// A folder of the test's own, with the files it writes.
std::wstring folder() {
    static const std::wstring made = [] {
        wchar_t temporary[MAX_PATH];
        GetTempPathW(MAX_PATH, temporary);
        std::wstring path = std::wstring(temporary) + L"commandTest";
        CreateDirectoryW(path.c_str(), nullptr);
        return path;
    }();
    return made;
}

std::wstring write(const std::string& name, const std::string& content) {
    const std::wstring path = folder() + L"\\" + wide(name);
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file || std::fwrite(content.data(), 1, content.size(), file) != content.size())
        check::fail(__FILE__, __LINE__, "cannot write " + name);
    std::fclose(file);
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
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~DialogAnswer() { KillTimer(nullptr, timer); }

    static int shown;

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
        out += (out.empty() ? "" : ", ") + utf8(label);
        if (HTREEITEM child = next(tree, TVGN_CHILD, item))
            out += "(" + outline(tree, child) + ")";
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

// `head`, a comment, then `tail`: `size` bytes in all.
std::string sized(const std::string& head, std::size_t size, const std::string& tail = "") {
    return head + "<!--" + std::string(size - head.size() - tail.size() - 7, 'x') + "-->" + tail;
}

} // namespace

TEST_CASE(showsTheElementsOfTheFirst512Bytes) {
    const struct {
        const char* row;
        std::string name, content, tree;
    } rows[] = {
        {"well-formed", "catalog.xml", "<catalog><book><title/></book><journal/></catalog>",
         "catalog(book(title), journal)"},
        {"exactly 512 bytes", "exact.xml", sized("<r><a/>", 512, "<z/>"), "r(a, z)"},
        {"513 bytes: the last one is never read", "late.xml", sized("<r><a/>", 512, "<z/>") + ">",
         "r(a, z)"},
        {"byte 512 inside a start tag", "cut.xml", sized("<r><a/>", 509) + "<cut/></r>", "r(a)"},
        {"empty", "empty.xml", "", ""},
        {"malformed", "bad.xml", "<a><b></a><c/>", "a(b)"},
        {"names and a path outside ASCII", "a file \xc3\xbc \xe2\x82\xac.xml",
         "<\xc3\xa4><\xe6\x97\xa5\xe6\x9c\xac/></\xc3\xa4>", "\xc3\xa4(\xe6\x97\xa5\xe6\x9c\xac)"},
    };
    for (const auto& row : rows) {
        check::Row named(row.row);
        CHECK_EQ(parse(write(row.name, row.content)), row.tree);
    }
}

TEST_CASE(aFileThatCannotBeOpenedLeavesTheTreeEmpty) {
    const struct {
        const char* row;
        std::wstring path;
    } rows[] = {
        {"no such file", folder() + L"\\gone.xml"},
        {"a folder: the dialog goes into it, the user cancels", folder()},
    };
    for (const auto& row : rows) {
        check::Row named(row.row);
        CHECK_EQ(parse(write("before.xml", "<before/>")), "before");
        CHECK_EQ(parse(row.path), "");
    }
}

TEST_CASE(cancelAfterAParseLeavesTheTreeEmpty) {
    CHECK_EQ(parse(write("one.xml", "<one/>")), "one");
    CHECK_EQ(parse(L""), "");
}

CHECK_MAIN
