#pragma once

// The browser backend's peers, as the backend's own files and its tests reach them. The page
// is the screen: each window is an element of it, which the page's script (page.js) makes,
// changes and removes for its peer, and knows by a number.
#include <deque>
#include <functional>

#include "vcl/TTreeNode.h"
#include "vcl/TWinControl.h"
#include "vcl/backend.h"
#include "vcl/web/page.h"

namespace vcl::web {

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

// What every window of this backend is besides its control's peer: the page's element for
// it, which goes with the window, and the control it shows.
class Window {
public:
    Window(TWinControl& control, int element) : control(control), element(element) {}
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() { page_remove(element); }

    // The user clicked the element, as the page queued it.
    virtual void handle() {}

    TWinControl& control;
    const int element;
};

// A control's window that is the control's peer, a `Peer`: its element's place and the name
// assistive technology reads.
template <class Peer> class WindowPeer : public Peer, public Window {
public:
    using Window::Window;

    void place(int left, int top, int width, int height) override {
        page_place(element, left, top, width, height);
    }
    void setAccessibleName(const AnsiString& name) override {
        page_setAccessibleName(element, name.c_str());
    }
};

// The window that a peer of this backend is; null for none.
inline Window* window(ControlPeer* peer) {
    return peer ? &dynamic_cast<Window&>(*peer) : nullptr;
}
// A control's element, its window made now when it is not yet.
inline int element(TWinControl& control) {
    return window(&control.peer())->element;
}
// The element a window's controls go into: the window's own, or none for no window.
inline int parentElement(ControlPeer* parent) {
    return parent ? window(parent)->element : 0;
}

// Draws what the program changed without telling its window: the pictures of tree nodes, as
// a desktop's tree asks for them on every paint.
void paint();

// Handles what the user does until `done` holds: takes each event the page queues, as it
// comes, to its window. While nothing is queued the program waits, and the page goes on.
void handleEventsUntil(const std::function<bool()>& done);

} // namespace vcl::web
