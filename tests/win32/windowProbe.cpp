// Reads a running program's window from outside, as assistive tools do, through the
// windows' own messages, and prints what it finds:
//   windowProbe window TITLE     the outer place and size of the top-level window TITLE
//   windowProbe taskbar          the captions of the taskbar's entries, one a line: the
//                                shown top-level windows without an owner, as the shell
//                                takes them
//   windowProbe controls TITLE   its controls in tab order: class, place, text, picture
//   windowProbe tree TITLE       its tree as an outline "a(b, c(d))", then each node's
//                                picture indexes, normal/selected, in document order
//   windowProbe box TITLE        the text of the message box captioned TITLE
//   windowProbe centre TITLE N   the screen point in the middle of its Nth control, from 1
//   windowProbe close TITLE      closes it, as its close box does
//   windowProbe minimize TITLE   minimizes it, as its title bar's button does
//   windowProbe restore TITLE    restores it, as a click on its taskbar entry does
//   windowProbe version FILE     the version information of FILE, field by field: its
//                                product name, then "file" and "product" each with the
//                                fixed version and the text version
//   windowProbe icon FILE        the pictures of the program FILE's icon "MAINICON", as
//                                their own data gives them: size/bits ("png" for a
//                                compressed one)
//   windowProbe focus TITLE      the class of the control that has the keyboard's focus
//   windowProbe active TITLE     the caption of the active window of TITLE's program
//   windowProbe activate TITLE   makes it the active window, as a click on its taskbar entry
//                                does while it is not minimized, and returns once its
//                                program has taken that
//   windowProbe root TITLE       the screen point in the middle of its tree's first node's
//                                label, and whether that node is open ("open"/"closed")
//   windowProbe button TITLE     the screen point in the middle of the button that opens
//                                and closes that node; exits 1 when it shows none
// Exits 1 when the window is not there or not shown.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/win32/wideText.h"

namespace {

std::string classOf(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return utf8(name);
}

// A node's text and pictures, read through memory of the tree's own process: the tree's
// messages take pointers into it.
class RemoteItem {
public:
    explicit RemoteItem(HWND tree) {
        DWORD id;
        GetWindowThreadProcessId(tree, &id);
        process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
        memory =
            static_cast<char*>(VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteItem() {
        VirtualFreeEx(process, memory, 0, MEM_RELEASE);
        CloseHandle(process);
    }

    bool read(HWND tree, HTREEITEM item, std::string& text, int& image, int& selected) {
        TVITEMW query{};
        query.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
        query.hItem = item;
        query.pszText = reinterpret_cast<wchar_t*>(memory + sizeof query);
        query.cchTextMax = 512;
        if (!WriteProcessMemory(process, memory, &query, sizeof query, nullptr) ||
            !SendMessageW(tree, TVM_GETITEMW, 0, LPARAM(memory)))
            return false;
        wchar_t label[512] = L"";
        ReadProcessMemory(process, memory, &query, sizeof query, nullptr);
        ReadProcessMemory(process, memory + sizeof query, label, sizeof label, nullptr);
        label[511] = 0;
        text = utf8(label);
        image = query.iImage;
        selected = query.iSelectedImage;
        return true;
    }

    // The rectangle of the node's label, in the tree's client coordinates.
    bool rectangle(HWND tree, HTREEITEM item, RECT& label) {
        // TVM_GETITEMRECT takes the item in the rectangle it fills.
        if (!WriteProcessMemory(process, memory, &item, sizeof item, nullptr) ||
            !SendMessageW(tree, TVM_GETITEMRECT, TRUE, LPARAM(memory)))
            return false;
        return ReadProcessMemory(process, memory, &label, sizeof label, nullptr);
    }

    // What of the tree lies under `point`, in its client coordinates: TVHT_ flags.
    UINT hit(HWND tree, POINT point) {
        TVHITTESTINFO query{};
        query.pt = point;
        if (!WriteProcessMemory(process, memory, &query, sizeof query, nullptr))
            return 0;
        SendMessageW(tree, TVM_HITTEST, 0, LPARAM(memory));
        ReadProcessMemory(process, memory, &query, sizeof query, nullptr);
        return query.flags;
    }

private:
    HANDLE process;
    char* memory;
};

HTREEITEM next(HWND tree, UINT how, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, how, LPARAM(item)));
}

// "SIZE/BITS" of an icon's picture, from the picture's own header.
std::string pictureOf(const unsigned char* bytes) {
    if (bytes[0] == 0x89 && bytes[1] == 'P') // PNG: the width, big-endian, in its header
        return std::to_string(bytes[18] << 8 | bytes[19]) + "/png";
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    return std::to_string(header.biWidth) + "/" + std::to_string(header.biBitCount);
}

// The resource types of an icon group and of its pictures, RT_GROUP_ICON and RT_ICON.
const wchar_t* const groupIcon = MAKEINTRESOURCEW(14);
const wchar_t* const iconPicture = MAKEINTRESOURCEW(3);

std::string iconOf(const std::string& file) {
    HMODULE program = LoadLibraryExW(wide(file).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC group = program ? FindResourceW(program, L"MAINICON", groupIcon) : nullptr;
    if (!group)
        return "";
    // The group: a count after two words, then 14-byte entries, each ending in its
    // picture's number.
    const auto* directory =
        static_cast<const unsigned char*>(LockResource(LoadResource(program, group)));
    std::string pictures;
    for (int i = 0; i < (directory[4] | directory[5] << 8); ++i) {
        const unsigned char* entry = directory + 6 + 14 * i;
        HRSRC picture =
            FindResourceW(program, MAKEINTRESOURCEW(entry[12] | entry[13] << 8), iconPicture);
        if (!pictures.empty())
            pictures += ' ';
        pictures += picture ? pictureOf(static_cast<const unsigned char*>(
                                  LockResource(LoadResource(program, picture))))
                            : "missing";
    }
    return pictures;
}

// A fixed version, its four fields from their two halves: "1.2.3.4".
std::string fields(DWORD high, DWORD low) {
    return std::to_string(HIWORD(high)) + '.' + std::to_string(LOWORD(high)) + '.' +
           std::to_string(HIWORD(low)) + '.' + std::to_string(LOWORD(low));
}

// "NAME | file FIXED TEXT | product FIXED TEXT" of a file's version information, its texts in
// the first language it lists; empty when it has none.
std::string versionOf(const std::string& path) {
    const std::wstring file = wide(path);
    std::string information(GetFileVersionInfoSizeW(file.c_str(), nullptr), '\0');
    VS_FIXEDFILEINFO* fixed = nullptr;
    WORD* language = nullptr;
    UINT length;
    if (information.empty() ||
        !GetFileVersionInfoW(file.c_str(), 0, DWORD(information.size()), information.data()) ||
        !VerQueryValueW(information.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        !VerQueryValueW(information.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&language), &length) ||
        length < 4)
        return "";
    auto text = [&](const wchar_t* name) {
        wchar_t key[64];
        wsprintfW(key, L"\\StringFileInfo\\%04x%04x\\%s", language[0], language[1], name);
        wchar_t* value = nullptr;
        return VerQueryValueW(information.data(), key, reinterpret_cast<void**>(&value), &length)
                   ? utf8(value)
                   : std::string("(none)");
    };
    return text(L"ProductName") + " | file " +
           fields(fixed->dwFileVersionMS, fixed->dwFileVersionLS) + ' ' + text(L"FileVersion") +
           " | product " + fields(fixed->dwProductVersionMS, fixed->dwProductVersionLS) + ' ' +
           text(L"ProductVersion");
}

BOOL CALLBACK listTaskbarEntry(HWND window, LPARAM) {
    if (IsWindowVisible(window) && !GetWindow(window, GW_OWNER) &&
        !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW))
        std::printf("%s\n", windowText(window).c_str());
    return TRUE;
}

std::string outline(HWND tree, RemoteItem& remote, HTREEITEM first, std::string& pictures) {
    std::string out;
    for (HTREEITEM item = first; item; item = next(tree, TVGN_NEXT, item)) {
        std::string text;
        int image = -1, selected = -1;
        remote.read(tree, item, text, image, selected);
        if (!pictures.empty())
            pictures += ' ';
        pictures += std::to_string(image) + '/' + std::to_string(selected);
        if (!out.empty())
            out += ", ";
        out += text;
        if (HTREEITEM child = next(tree, TVGN_CHILD, item)) {
            out += '(';
            out += outline(tree, remote, child, pictures);
            out += ')';
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "taskbar")
        return !EnumWindows(listTaskbarEntry, 0);
    if (argc < 3)
        return 2;
    if (what == "version") {
        const std::string information = versionOf(argv[2]);
        std::printf("%s\n", information.c_str());
        return information.empty();
    }
    if (what == "icon") {
        const std::string pictures = iconOf(argv[2]);
        std::printf("%s\n", pictures.c_str());
        return pictures.empty();
    }
    HWND window = FindWindowW(what == "box" ? L"#32770" : nullptr, wide(argv[2]).c_str());
    if (!window || !IsWindowVisible(window))
        return 1;
    if (what == "window") {
        RECT outer;
        GetWindowRect(window, &outer);
        std::printf("%ld,%ld %ldx%ld\n", outer.left, outer.top, outer.right - outer.left,
                    outer.bottom - outer.top);
    } else if (what == "controls") {
        for (HWND control = GetNextDlgTabItem(window, nullptr, FALSE), first = control; control;) {
            RECT place;
            GetWindowRect(control, &place);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
            const bool picture = SendMessageW(control, BM_GETIMAGE, IMAGE_ICON, 0) != 0;
            const bool isDefault = (GetWindowLongW(control, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON;
            std::printf("%s %ld,%ld %ldx%ld \"%s\"%s%s\n", classOf(control).c_str(), place.left,
                        place.top, place.right - place.left, place.bottom - place.top,
                        windowText(control).c_str(),
                        classOf(control) == "Button" && picture ? " picture" : "",
                        classOf(control) == "Button" && isDefault ? " default" : "");
            control = GetNextDlgTabItem(window, control, FALSE);
            if (control == first)
                break;
        }
    } else if (what == "tree") {
        HWND tree = FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr);
        if (!tree)
            return 1;
        RemoteItem remote(tree);
        std::string pictures;
        std::printf("%s\n",
                    outline(tree, remote, next(tree, TVGN_ROOT, nullptr), pictures).c_str());
        std::printf("%s\n", pictures.c_str());
    } else if (what == "centre") {
        HWND control = GetNextDlgTabItem(window, nullptr, FALSE);
        for (int n = std::atoi(argv[3]); control && n > 1; --n)
            control = GetNextDlgTabItem(window, control, FALSE);
        if (!control)
            return 1;
        RECT place;
        GetWindowRect(control, &place);
        std::printf("%ld %ld\n", (place.left + place.right) / 2, (place.top + place.bottom) / 2);
    } else if (what == "root" || what == "button") {
        HWND tree = FindWindowExW(window, nullptr, WC_TREEVIEWW, nullptr);
        HTREEITEM root = tree ? next(tree, TVGN_ROOT, nullptr) : nullptr;
        if (!root)
            return 1;
        RemoteItem remote(tree);
        RECT label;
        if (!remote.rectangle(tree, root, label))
            return 1;
        POINT middle{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        if (what == "button") {
            // Left of the label on its line: the middle of the points the tree takes for it.
            LONG first = -1, last = -1;
            for (LONG x = 0; x < label.left; ++x)
                if (remote.hit(tree, {x, middle.y}) & TVHT_ONITEMBUTTON) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            if (first < 0)
                return 1;
            middle.x = (first + last) / 2;
        }
        MapWindowPoints(tree, nullptr, &middle, 1);
        const bool open =
            SendMessageW(tree, TVM_GETITEMSTATE, WPARAM(root), TVIS_EXPANDED) & TVIS_EXPANDED;
        if (what == "root")
            std::printf("%ld %ld %s\n", middle.x, middle.y, open ? "open" : "closed");
        else
            std::printf("%ld %ld\n", middle.x, middle.y);
    } else if (what == "focus" || what == "active") {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread))
            return 1;
        HWND found = what == "focus" ? thread.hwndFocus : thread.hwndActive;
        if (!found)
            return 1;
        std::printf("%s\n", (what == "focus" ? classOf(found) : windowText(found)).c_str());
    } else if (what == "activate") {
        SetForegroundWindow(window);
        // Handled after the activation, which reaches the program as a message too.
        SendMessageW(window, WM_NULL, 0, 0);
    } else if (what == "close") {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (what == "minimize" || what == "restore") {
        PostMessageW(window, WM_SYSCOMMAND, what == "minimize" ? SC_MINIMIZE : SC_RESTORE, 0);
    } else if (what == "box") {
        HWND text = GetDlgItem(window, 0xFFFF);
        std::printf("%s\n", text ? windowText(text).c_str() : "");
    } else {
        return 2;
    }
    return 0;
}
