#pragma once

// What a backend supplies: a peer for each kind of native object that the layer's classes
// show, the factory that makes them, and the platform's few services besides. Only the layer
// and its backends include this header; the program sees none of it.
//
// The layer's classes hold all the state and all the behaviour. An object makes its peer
// when it first needs the platform, through `backend()`, gives it the state it was told
// before, and from then on hands it each change: a peer never asks what it was told, nor
// when. A backend derives a class from each peer and from `Backend`, and defines `backend()`;
// the compiler then tells what it still owes.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/TBitBtnKind.h"
#include "vcl/WinMain.h"

class TBitBtn;
class TFont;
class TForm;
class TTreeNode;
class TTreeView;

namespace vcl {

class FormPeer;

// The running program: the platform's start, its message loop and its error box.
class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    // Readies the platform's controls, gives the running program its icon, "MAINICON", when
    // it carries one, and the platform's own texts the desktop's language.
    virtual void initialize(const AnsiString& title) = 0;
    // The name the running program is shown under outside its windows.
    virtual void setTitle(const AnsiString& title) = 0;
    // Shows `mainForm` and handles messages until it is closed; Tab moves between its controls.
    virtual void run(FormPeer& mainForm) = 0;
    // Shows `message` in a modal error box captioned `title`; returns once it is dismissed.
    virtual void showException(const AnsiString& title, const AnsiString& message) = 0;
};

// A control's window, on its parent's. The layer places it first, then gives it the rest of
// its state: a backend that makes the native window where its control is (Left, Top, Width,
// Height) so moves none.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Its place in the parent's client area (a form's: on the screen) and its size, a form's
    // frame included.
    virtual void place(int left, int top, int width, int height) = 0;
    // Told by screen readers; never drawn.
    virtual void setAccessibleName(const AnsiString& name) = 0;
};

// A form's window: a sizeable frame with the usual title bar buttons, hidden until the
// application runs it.
class FormPeer : public ControlPeer {
public:
    virtual void setCaption(const AnsiString& caption) = 0;
    // Draws the form, and so its controls, in `font`; what it leaves unset stays the
    // platform's.
    virtual void setFont(const TFont& font) = 0;
    // Tab moves through `controls`, windows of this form's controls, in this order.
    virtual void setTabOrder(const std::vector<ControlPeer*>& controls) = 0;
};

// A push button with a glyph left of its caption, pressed by a click or Space only; it calls
// its TBitBtn's Click.
class ButtonPeer : public ControlPeer {
public:
    virtual void setCaption(const AnsiString& caption) = 0;
    virtual void setKind(TBitBtnKind kind) = 0;
};

class ImageListPeer;

// A tree with lines and buttons, a double-click opening and closing a node, F2 or a second
// click on the selected node editing its label. Its items hold the nodes, each showing its
// node's ImageIndex and SelectedIndex as it is drawn; a node's `item` is what the tree
// finds its item by.
class TreePeer : public ControlPeer {
public:
    virtual void setIndent(int indent) = 0;
    // The pictures its nodes show; null for none.
    virtual void setImages(ImageListPeer* images) = 0;
    // Makes a node under `parent` (at the top level when null) and its item labelled
    // `text`, the last of its parent's; the node lives as long as its item.
    virtual TTreeNode& add(TTreeNode* parent, const AnsiString& text) = 0;
    // Removes every item.
    virtual void clear() = 0;
};

// Pictures of TImageList's size, cut from a strip in which they stand side by side.
class ImageListPeer {
public:
    virtual ~ImageListPeer() = default;
    // Takes the pictures of the strip the program carries as `resource`; false, keeping those
    // it has, when there is none or it is not a row of them.
    virtual bool load(const AnsiString& resource) = 0;
    virtual int count() const = 0;
};

// The open-file dialog: every file listed, the platform's default options.
class OpenDialogPeer {
public:
    virtual ~OpenDialogPeer() = default;
    // Shows the dialog modally on `file` (its folder, its name; nothing when empty); the path
    // the user confirmed, none when cancelled. Raises Exception when the platform fails.
    virtual std::optional<AnsiString> execute(const AnsiString& file) = 0;
};

// What the platform hands the program's entry, once the application exists.
struct EntryArguments {
    HINSTANCE instance;
    // The arguments after the program's name, as one line.
    std::string commandLine;
    // How the program's first window is to be shown.
    int show;
};

// The backend of this build: the factory of its peers and the platform's services.
class Backend {
public:
    // From the program's arguments, which the platform may take some of. The first peer made.
    virtual std::unique_ptr<ApplicationPeer> application(int& argc, char** argv) = 0;
    // A form's window: on the screen, a window of `owner`'s where the form's owner is a control.
    virtual std::unique_ptr<FormPeer> form(TForm& form, ControlPeer* owner) = 0;
    virtual std::unique_ptr<ButtonPeer> button(TBitBtn& button, ControlPeer* parent) = 0;
    virtual std::unique_ptr<TreePeer> tree(TTreeView& tree, ControlPeer* parent) = 0;
    virtual std::unique_ptr<ImageListPeer> imageList() = 0;
    // Modal over `owner`'s window, or over none.
    virtual std::unique_ptr<OpenDialogPeer> openDialog(ControlPeer* owner) = 0;

    // The bytes of the raw-data resource `name` that the program carries (a form
    // description), for as long as the program runs; empty when it carries none of that name.
    virtual std::string_view programResource(const std::string& name) = 0;
    // The pixels per inch of the screen that forms are laid out on.
    virtual int screenPixelsPerInch() = 0;
    // Readies the platform for the program's entry, the desktop learning that the program is
    // the one of `desktopFileName`, and gives the entry's arguments.
    virtual EntryArguments startEntry(const char* desktopFileName) = 0;
    // As vcl/readFileStart.h says.
    virtual std::optional<std::size_t> readFileStart(const AnsiString& path, char* buffer,
                                                     std::size_t limit) = 0;

protected:
    ~Backend() = default;
};

// The backend this build was made with.
Backend& backend();

} // namespace vcl
