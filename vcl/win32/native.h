#pragma once

// The Win32 backend's parts of the layer's classes, which the backend and its tests use.
#include <windows.h>

#include <commctrl.h>

#include <deque>

#include "vcl/TApplication.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNode.h"
#include "vcl/TWinControl.h"

// A control's window. The window knows its control (GWLP_USERDATA), so that the parent can
// hand it what the window reports; it is destroyed with this.
struct TWinControl::Native {
    explicit Native(HWND handle) : handle(handle) {}
    virtual ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // What the window reports to its parent: a command (WM_COMMAND's notification code), a
    // notification (WM_NOTIFY), with the result the parent returns for it.
    virtual void command(WORD) {}
    virtual LRESULT notify(NMHDR*) { return 0; }

    // Null once the window is gone.
    HWND handle;
};

struct TImageList::Native {
    Native();
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    HIMAGELIST handle;
};

struct TApplication::Native {
    // The application's window, once initialised: never seen itself, it stands for the
    // running program outside its windows (its taskbar entry, under the title and with the
    // program's icon) and owns the forms, which so have no entry of their own. Minimizing
    // the main form minimizes it; restoring, activating or closing it acts on the main form.
    HWND handle = nullptr;
};

namespace vcl::win32 {

// The program's module, which carries its resources.
inline HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

// The program's icon, "MAINICON", at `size` pixels: made once, then the same one for whoever
// asks (the application's and the forms' windows); null when the program carries none.
HICON programIcon(int size);

inline HWND handle(const TWinControl& control) {
    return control.native().handle;
}

// The control whose window `window` is; null for any other window.
TWinControl* controlOf(HWND window);

// A new window of `windowClass` with `style`, a child of the window of `owner` (a control),
// at its client area's corner, with no size yet.
HWND childWindow(TComponent* owner, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);

// A form's window: the font its controls are drawn in, and where the focus was.
struct FormWindow : TWinControl::Native {
    using Native::Native;
    ~FormWindow() override;

    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The control that had the focus when the window was last left; null before.
    HWND focused = nullptr;
};

// A node, and the item that stands for it in its tree's window.
struct TreeNode : TTreeNode {
    TreeNode(HTREEITEM item, TreeNode* parent) : item(item), parent(parent) {}

    HTREEITEM item;
    TreeNode* parent;
};

// A tree's window, and the nodes it shows, which live until the tree is cleared: a deque
// keeps their addresses.
struct TreeWindow : TWinControl::Native {
    using Native::Native;
    LRESULT notify(NMHDR* header) override;

    std::deque<TreeNode> nodes;
};

} // namespace vcl::win32
