#include <algorithm>
#include <cstdint>

#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/web/imageStrip.h"
#include "vcl/web/peers.h"

namespace vcl::web {

namespace {

// A node, and the pictures its item was last told to show: at first the tree's, 0 and 0, as
// a node's are at first.
struct Item {
    explicit Item(TTreeNode* parent) : node(parent) {}
    TTreeNode node;
    int normal = 0, selected = 0;
};

// A tree's window, whose items are drawn by the page, and whose keys and clicks it handles.
class TreeWindow final : public WindowPeer<TreePeer> {
public:
    TreeWindow(TTreeView& view, ControlPeer* parent)
        : WindowPeer(view, page_tree(parentElement(parent))) {
        shown().push_back(this);
    }
    ~TreeWindow() override { std::erase(shown(), this); }

    void setIndent(int indent) override { page_setIndent(element, indent); }
    void setImages(ImageListPeer* images) override {
        const int strip = images ? static_cast<ImageStrip&>(*images).strip() : 0;
        page_setImages(element, strip, TImageList::Width, images ? images->count() : 0);
    }

    TTreeNode& add(TTreeNode* parent, const AnsiString& text) override {
        Item& made = items.emplace_back(parent);
        const int above = parent ? int(reinterpret_cast<std::intptr_t>(parent->item)) : 0;
        made.node.item =
            reinterpret_cast<void*>(std::intptr_t(page_addItem(element, above, text.c_str())));
        return made.node;
    }
    void clear() override {
        page_clearTree(element);
        items.clear();
    }

    // Tells the page the pictures of the nodes that show others than it was told.
    void paint() {
        for (Item& item : items)
            if (item.normal != item.node.ImageIndex || item.selected != item.node.SelectedIndex) {
                item.normal = item.node.ImageIndex;
                item.selected = item.node.SelectedIndex;
                page_setItemPictures(element, int(reinterpret_cast<std::intptr_t>(item.node.item)),
                                     item.normal, item.selected);
            }
    }

    static std::vector<TreeWindow*>& shown() {
        static std::vector<TreeWindow*> trees;
        return trees;
    }

private:
    std::deque<Item> items;
};

} // namespace

void paint() {
    for (TreeWindow* tree : TreeWindow::shown())
        tree->paint();
}

std::unique_ptr<TreePeer> Backend::tree(TTreeView& tree, ControlPeer* parent) {
    return std::make_unique<TreeWindow>(tree, parent);
}

} // namespace vcl::web
