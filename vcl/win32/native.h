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

// A control's window, of `windowClass` with `style` and `exStyle`: made when first asked
// for, at the place and size the control has then, so that a control being loaded is made
// where its description puts it rather than moved there. A form's is a top-level window
// owned by the application's window, any other control's a child window of its owner's in
// the owner's font. The window knows its control (GWLP_USERDATA), so that the parent can
// hand it what the window reports; it is destroyed with this.
struct TWinControl::Native {
    Native(const wchar_t* windowClass, DWORD style, DWORD exStyle = 0)
        : windowClass(windowClass), style(style), exStyle(exStyle) {}
    virtual ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // What the window reports to its parent: a command (WM_COMMAND's notification code), a
    // notification (WM_NOTIFY), with the result the parent returns for it.
    virtual void command(WORD) {}
    virtual LRESULT notify(NMHDR*) { return 0; }

    // The window of `control`, whose part this is; made now when not yet.
    HWND window(const TWinControl& control);

    // Null before the window is made, and once it is gone.
    HWND handle = nullptr;

private:
    const wchar_t* windowClass;
    DWORD style, exStyle;
    bool made = false;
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
    return control.native().window(control);
}

// The control whose window `window` is; null for any other window.
TWinControl* controlOf(HWND window);

// A form's window: the font its controls are drawn in, and where the focus was.
struct FormWindow : TWinControl::Native {
    FormWindow();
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
    TreeWindow();
    LRESULT notify(NMHDR* header) override;

    std::deque<TreeNode> nodes;
};

} // namespace vcl::win32
