#pragma once

// The Qt backend's peers, as the backend's own files and its tests reach them.
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

#include "vcl/TImageList.h"
#include "vcl/TTreeNode.h"
#include "vcl/TWinControl.h"
#include "vcl/backend.h"
#include "vcl/qt/qtString.h"

namespace vcl::qt {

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

// What every window of this backend is besides a widget and its control's peer: it knows the
// control. Each window class derives from the three at once: a class of its own between the
// widget and it would cost the program another copy of the widget's table of virtual
// functions, every entry of which is bound as the program starts.
struct Window {
    TWinControl& control;
};

// The widget that a peer of this backend is; null for none.
inline QWidget* widget(ControlPeer* peer) {
    return peer ? &dynamic_cast<QWidget&>(*peer) : nullptr;
}
// A control's widget, made now when it is not yet.
inline QWidget& widget(TWinControl& control) {
    return *widget(&control.peer());
}
inline QPushButton& button(TWinControl& button) {
    return static_cast<QPushButton&>(widget(button));
}
inline QTreeWidget& tree(TWinControl& tree) {
    return static_cast<QTreeWidget&>(widget(tree));
}

// The control whose widget `widget` is; null for any other widget.
inline TWinControl* controlOf(QWidget* widget) {
    auto* window = dynamic_cast<Window*>(widget);
    return window ? &window->control : nullptr;
}

// An image list's pictures.
class ImageStrip final : public ImageListPeer {
public:
    bool load(const AnsiString& resource) override;
    int count() const override { return int(images.size()); }

    // The picture at `index`; a null one for an index out of range.
    QPixmap image(int index) const;
    // Shows picture `normal`, and picture `selected` while selected; a missing one shows
    // nothing. Made once for each pair: trees ask for it on every paint.
    const QIcon& icon(int normal, int selected) const;

private:
    std::vector<QPixmap> images;
    mutable std::map<std::pair<int, int>, QIcon> icons;
};

inline const ImageStrip& pictures(TImageList& images) {
    return static_cast<const ImageStrip&>(images.peer());
}

// The item that stands for `node` in its tree's widget.
inline QTreeWidgetItem& item(const TTreeNode& node) {
    return *static_cast<QTreeWidgetItem*>(node.item);
}

} // namespace vcl::qt
