#include <deque>
#include <string>

#include "vcl/TTreeView.h"
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

namespace {

// A tree's window, and the nodes of its items. It asks for a node's pictures as it draws
// them.
class TreeWindow final : public WindowPeer<TreePeer> {
public:
    TreeWindow(TTreeView& tree, ControlPeer* parent)
        : WindowPeer(tree, parent, WC_TREEVIEWW,
                     WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
                     WS_EX_CLIENTEDGE) {}

    void setIndent(int indent) override { SendMessageW(handle, TVM_SETINDENT, WPARAM(indent), 0); }

    void setImages(ImageListPeer* images) override {
        SendMessageW(handle, TVM_SETIMAGELIST, TVSIL_NORMAL,
                     LPARAM(images ? static_cast<ImageStrip*>(images)->handle : nullptr));
    }

    TTreeNode& add(TTreeNode* parent, const AnsiString& text) override {
        TTreeNode& node = nodes.emplace_back(parent);
        std::wstring label = toWide(text);
        TVINSERTSTRUCTW insert{};
        insert.hParent = parent ? item(*parent) : TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
        insert.item.pszText = label.data();
        insert.item.iImage = I_IMAGECALLBACK;
        insert.item.iSelectedImage = I_IMAGECALLBACK;
        insert.item.lParam = LPARAM(&node);
        node.item =
            reinterpret_cast<void*>(SendMessageW(handle, TVM_INSERTITEMW, 0, LPARAM(&insert)));
        return node;
    }

    void clear() override {
        SendMessageW(handle, TVM_DELETEITEM, 0, LPARAM(TVI_ROOT));
        nodes.clear();
    }

    LRESULT notify(NMHDR* header) override;

private:
    // The nodes of its items, which live until the tree is cleared: a deque keeps their
    // addresses.
    std::deque<TTreeNode> nodes;
};

LRESULT TreeWindow::notify(NMHDR* header) {
    switch (header->code) {
    case TVN_GETDISPINFOW: {
        // The node's pictures, asked for as they are drawn.
        TVITEMW& shown = reinterpret_cast<NMTVDISPINFOW*>(header)->item;
        const auto* node = reinterpret_cast<const TTreeNode*>(shown.lParam);
        if (shown.mask & TVIF_IMAGE)
            shown.iImage = node->ImageIndex;
        if (shown.mask & TVIF_SELECTEDIMAGE)
            shown.iSelectedImage = node->SelectedIndex;
        return 0;
    }
    case TVN_KEYDOWN:
        if (reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey != VK_F2)
            return 0;
        // F2 edits the selected node's label, as in the platform's own trees.
        if (auto selected =
                reinterpret_cast<HTREEITEM>(SendMessageW(handle, TVM_GETNEXTITEM, TVGN_CARET, 0)))
            SendMessageW(handle, TVM_EDITLABELW, 0, LPARAM(selected));
        return 1;
    case TVN_ENDLABELEDITW:
        // Keeps the label the user has edited; an edit given up has none.
        return reinterpret_cast<NMTVDISPINFOW*>(header)->item.pszText != nullptr;
    default:
        return 0;
    }
}

} // namespace

std::unique_ptr<TreePeer> Backend::tree(TTreeView& tree, ControlPeer* parent) {
    return std::make_unique<TreeWindow>(tree, parent);
}

} // namespace vcl::win32
