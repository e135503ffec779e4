#pragma once

// The Win32 backend's peers, as the backend's own files and its tests reach them.
#include <windows.h>

#include <commctrl.h>

#include "vcl/TImageList.h"
#include "vcl/TTreeNode.h"
#include "vcl/TWinControl.h"
#include "vcl/backend.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

// The backend's factory and services; each member is defined beside the peer it makes.
class Backend final : public vcl::Backend {
public:
    std::unique_ptr<ApplicationPeer> application(int& argc, char** argv) override;
    std::unique_ptr<FormPeer> form(TForm& form, ControlPeer* owner) override;
    std::unique_ptr<ButtonPeer> button(TBitBtn& button, ControlPeer* parent) override;
    std::unique_ptr<TreePeer> tree(TTreeView& tree, ControlPeer* parent) override;
    std::unique_ptr<ImageListPeer> imageList() override;
    std::unique_ptr<OpenDialogPeer> openDialog(ControlPeer* owner) override;
    std::string_view programResource(const std::string& name) override;
    int screenPixelsPerInch() override;
    EntryArguments startEntry(const char* desktopFileName) override;
    std::optional<std::size_t> readFileStart(const AnsiString& path, char* buffer,
                                             std::size_t limit) override;
};

// The program's module, which carries its resources.
inline HINSTANCE instance() {
    return GetModuleHandleW(nullptr);
}

// The program's icon, "MAINICON", at `size` pixels: made once, then the same one for whoever
// asks (the application's and the forms' windows); null when the program carries none.
HICON programIcon(int size);

// The application's window, once initialised: never seen itself, it stands for the running
// program outside its windows (its taskbar entry, under the title and with the program's
// icon) and owns the forms, which so have no entry of their own; null before.
HWND applicationWindow();

// A control's window, of a window class with a style: a form's a top-level window owned by
// the application's window, any other control's a child window of its parent's, in the
// font of its parent where that is a form. It is made at its control's place, and knows its
// peer (GWLP_USERDATA), so that the parent can hand it what the window reports; it is
// destroyed with the peer.
class Window {
public:
    Window(TWinControl& control, ControlPeer* parent, const wchar_t* windowClass, DWORD style,
           DWORD exStyle = 0);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What the window reports to its parent: a command (WM_COMMAND's notification code), a
    // notification (WM_NOTIFY), with the result the parent returns for it.
    virtual void command(WORD) {}
    virtual LRESULT notify(NMHDR*) { return 0; }

    // Moves the window where it is not yet: even a move to where a window is costs the
    // platform a round of messages.
    void place(int left, int top, int width, int height);

    TWinControl& control;
    // Null once the window is gone.
    HWND handle;
};

// A control's window that is the control's peer, a `Peer`.
template <class Peer> class WindowPeer : public Peer, public Window {
public:
    using Window::Window;

    void place(int left, int top, int width, int height) override {
        Window::place(left, top, width, height);
    }
    // Screen readers take a control's name from its window's text.
    void setAccessibleName(const AnsiString& name) override {
        SetWindowTextW(handle, toWide(name).c_str());
    }
};

// A form's window: the font its controls are drawn in, and where the focus was.
class FormWindow final : public WindowPeer<FormPeer> {
public:
    FormWindow(TForm& form, ControlPeer* owner);
    ~FormWindow() override;

    void setCaption(const AnsiString& caption) override {
        SetWindowTextW(handle, toWide(caption).c_str());
    }
    void setFont(const TFont& font) override;
    void setTabOrder(const std::vector<ControlPeer*>& controls) override;

    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // The control that had the focus when the window was last left; null before.
    HWND focused = nullptr;
};

// The window of a peer of this backend; null for none.
inline Window* windowOf(ControlPeer* peer) {
    return peer ? &dynamic_cast<Window&>(*peer) : nullptr;
}
// A control's window, made now when it is not yet; null once it is gone.
inline HWND handle(TWinControl& control) {
    return windowOf(&control.peer())->handle;
}

// The peer whose window `window` is, and its control; null for any other window.
Window* windowOf(HWND window);
inline TWinControl* controlOf(HWND window) {
    Window* known = windowOf(window);
    return known ? &known->control : nullptr;
}

// An image list's pictures.
class ImageStrip final : public ImageListPeer {
public:
    ImageStrip();
    ~ImageStrip() override;
    ImageStrip(const ImageStrip&) = delete;
    ImageStrip& operator=(const ImageStrip&) = delete;

    // The strip's magenta pixels are transparent.
    bool load(const AnsiString& resource) override;
    int count() const override;

    const HIMAGELIST handle;
};

inline HIMAGELIST imageList(TImageList& images) {
    return static_cast<ImageStrip&>(images.peer()).handle;
}

// The item that stands for `node` in its tree's window.
inline HTREEITEM item(const TTreeNode& node) {
    return static_cast<HTREEITEM>(node.item);
}

} // namespace vcl::win32
