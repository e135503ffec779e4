// The form driver over the Win32 API: windows shown, buttons clicked through their own
// message, message boxes read through their controls.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/formDriver.h"
#include "tests/win32/wideText.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/TWinControl.h"
#include "vcl/win32/peers.h"

namespace {

// Right and bottom are exclusive, so a RECT of 50, 5, 125, 30 reads "50,5 75x25".
std::string describe(const RECT& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.right - place.left) + "x" +
           std::to_string(place.bottom - place.top);
}

// Reads and dismisses every message box of the thread as a user would: notes its icon,
// whether `window` takes input meanwhile, its caption and text, then presses OK.
class BoxWatcher {
public:
    // The timer belongs to no window, so its ticks come through whichever message loop runs on
    // this thread. A message box runs such a loop itself, which lets tick reach it while the code
    // that opened it is still blocked. `watched` is set and the old notes are cleared before the
    // first tick can come.
    explicit BoxWatcher(HWND window) {
        watched = window;
        boxes.clear();
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~BoxWatcher() { KillTimer(nullptr, timer); }

    // Static, as is `watched`, because the timer and enumeration callbacks get no object. So only
    // one watcher may live at a time, and the notes stay until the next one is made.
    static std::vector<std::string> boxes;

private:
    // TRUE lets the enumeration go on to the next window, FALSE ends it once a box was answered. A
    // box that opens after that is met by a later tick.
    static BOOL CALLBACK dismiss(HWND window, LPARAM) {
        wchar_t name[16] = L"";
        GetClassNameW(window, name, 16);
        // "#32770" is the window class of dialogs, message boxes included; lstrcmpW gives nonzero
        // for a different name.
        if (lstrcmpW(name, L"#32770") || !IsWindowVisible(window))
            return TRUE;
        wchar_t text[512] = L"";
        // 0xFFFF is the control id of a message box's text.
        GetDlgItemTextW(window, 0xFFFF, text, 512);
        // Noted before OK is sent: a modal box keeps its owner disabled only while it is open, and
        // its texts go with it. An entry reads like "error box, modal, CAPTION: TEXT".
        boxes.push_back(iconOf(window) + " box, " +
                        (IsWindowEnabled(watched) ? "modeless" : "modal") + ", " +
                        windowText(window) + ": " + utf8(text));
        SendMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }
    // The name of the platform's icon that the box shows, the picture of its icon control.
    static std::string iconOf(HWND box) {
        HICON shown = nullptr;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        // The platform's own icons are shared, so loading one again gives the same handle and
        // comparing handles is enough.
        for (const auto& [icon, name] :
             {std::pair{IDI_HAND, "error"}, std::pair{IDI_EXCLAMATION, "warning"},
              std::pair{IDI_ASTERISK, "information"}, std::pair{IDI_QUESTION, "question"}})
            if (shown && shown == LoadIconW(nullptr, icon))
                return name;
        return "plain";
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), dismiss, 0);
    }

    static HWND watched;
    UINT_PTR timer;
};

std::vector<std::string> BoxWatcher::boxes;
HWND BoxWatcher::watched;

} // namespace

namespace formDriver {

void show(TForm& form) {
    ShowWindow(vcl::win32::handle(form), SW_SHOWNORMAL);
}

bool isShown(TForm& form) {
    return IsWindowVisible(vcl::win32::handle(form));
}

std::string outerPlace(TForm& form) {
    RECT outer;
    GetWindowRect(vcl::win32::handle(form), &outer);
    return describe(outer);
}

std::string caption(TForm& form) {
    return windowText(vcl::win32::handle(form));
}

std::string place(TWinControl& control) {
    RECT place;
    GetWindowRect(vcl::win32::handle(control), &place);
    // From the screen's coordinates to those of the parent's client area; the RECT is passed as
    // its two corner points.
    MapWindowPoints(nullptr, GetParent(vcl::win32::handle(control)),
                    reinterpret_cast<POINT*>(&place), 2);
    return describe(place);
}

// Screen readers take a control's name from its window's text.
std::string accessibleName(TWinControl& control) {
    return windowText(vcl::win32::handle(control));
}

std::string font(TWinControl& control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(vcl::win32::handle(control), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    std::string out = std::to_string(std::abs(font.lfHeight)) + " px " + utf8(font.lfFaceName);
    for (const auto& [on, style] :
         {std::pair{font.lfWeight >= FW_BOLD, " bold"}, std::pair{bool(font.lfItalic), " italic"},
          std::pair{bool(font.lfUnderline), " underlined"},
          std::pair{bool(font.lfStrikeOut), " struck out"}})
        if (on)
            out += style;
    return out;
}

// Where the dialog manager moves the focus on Tab.
TWinControl* tabFrom(TForm& form, TWinControl& control) {
    return vcl::win32::controlOf(
        GetNextDlgTabItem(vcl::win32::handle(form), vcl::win32::handle(control), FALSE));
}

TWinControl* firstInTabOrder(TForm& form) {
    // With no control to start from, the search gives the form's first tab stop.
    return vcl::win32::controlOf(GetNextDlgTabItem(vcl::win32::handle(form), nullptr, FALSE));
}

std::string caption(TBitBtn& button) {
    return windowText(vcl::win32::handle(button));
}

bool hasGlyph(TBitBtn& button) {
    return SendMessageW(vcl::win32::handle(button), BM_GETIMAGE, IMAGE_ICON, 0) != 0;
}

int indent(TTreeView& tree) {
    return int(SendMessageW(vcl::win32::handle(tree), TVM_GETINDENT, 0, 0));
}

// Compares the handles: another list with the same pictures does not count.
bool showsImagesOf(TTreeView& tree, TImageList& images) {
    return SendMessageW(vcl::win32::handle(tree), TVM_GETIMAGELIST, TVSIL_NORMAL, 0) ==
           LRESULT(vcl::win32::imageList(images));
}

std::string pictures(TTreeView& tree, TTreeNode& node) {
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = vcl::win32::item(node);
    if (!SendMessageW(vcl::win32::handle(tree), TVM_GETITEMW, 0, LPARAM(&item)))
        return "no such node";
    return std::to_string(item.iImage) + "/" + std::to_string(item.iSelectedImage);
}

// As the list draws the picture onto a canvas of its size.
unsigned colour(TImageList& images, int index, int x, int y) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = TImageList::Width;
    format.bmiHeader.biHeight = -TImageList::Height; // the top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC canvas = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateDIBSection(canvas, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(canvas, picture);
    ImageList_Draw(vcl::win32::imageList(images), index, canvas, 0, 0, ILD_NORMAL);
    // GDI may hold drawing calls back in a batch; they must be carried out before the bits are
    // read directly from memory.
    GdiFlush();
    // Rows follow each other without padding at 32 bits a pixel: with a width of 16, (3, 1) is
    // element 19. The mask drops the unused top byte and leaves 0xRRGGBB, so pure red is 0xFF0000.
    const unsigned drawn = static_cast<const DWORD*>(bits)[y * TImageList::Width + x] & 0xFFFFFF;
    // A bitmap cannot be deleted while a canvas has it selected, and its bits go with it, so the
    // pixel was read first.
    SelectObject(canvas, before);
    DeleteObject(picture);
    DeleteDC(canvas);
    return drawn;
}

// The keys go to the tree and its editor as the message loop would hand them on.
void renameWithF2(TTreeView& tree, TTreeNode& node, const std::string& typed) {
    HWND window = vcl::win32::handle(tree);
    // The F2 key message names no node, so the node is made the selected one beforehand.
    SendMessageW(window, TVM_SELECTITEM, TVGN_CARET, LPARAM(vcl::win32::item(node)));
    SetFocus(window);
    SendMessageW(window, WM_KEYDOWN, VK_F2, 0);
    auto editor = reinterpret_cast<HWND>(SendMessageW(window, TVM_GETEDITCONTROL, 0, 0));
    if (!editor)
        throw std::runtime_error("F2 opened no editor");
    // Each byte is sent as one character, so `typed` must be plain ASCII.
    for (char c : typed)
        SendMessageW(editor, WM_CHAR, WPARAM(c), 0);
    SendMessageW(editor, WM_KEYDOWN, VK_RETURN, 0);
    if (SendMessageW(window, TVM_GETEDITCONTROL, 0, 0))
        throw std::runtime_error("Enter left the editor open");
}

std::string label(TTreeView& tree, TTreeNode& node) {
    return itemText(vcl::win32::handle(tree), vcl::win32::item(node));
}

// BM_CLICK returns only when the button's handler is done, including any box it opened, which the
// watcher's timer answers meanwhile. The result is in the order the boxes were dismissed, and
// empty when none appeared.
std::vector<std::string> click(TBitBtn& button) {
    BoxWatcher watcher(GetAncestor(vcl::win32::handle(button), GA_ROOT));
    SendMessageW(vcl::win32::handle(button), BM_CLICK, 0, 0);
    return BoxWatcher::boxes;
}

} // namespace formDriver
