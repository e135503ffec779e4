#include "vcl/TTreeView.h"

#include "vcl/win32/native.h"

using vcl::win32::TreeNode;
using vcl::win32::TreeWindow;

TreeWindow::TreeWindow()
    : Native(WC_TREEVIEWW,
             WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
             WS_EX_CLIENTEDGE) {}

TTreeView::TTreeView(TComponent* Owner) : TWinControl(Owner, std::make_unique<TreeWindow>()) {}

void TTreeView::SetIndent(int value) {
    SendMessageW(vcl::win32::handle(*this), TVM_SETINDENT, WPARAM(value), 0);
}

void TTreeView::SetImages(TImageList* value) {
    Images = value;
    SendMessageW(vcl::win32::handle(*this), TVM_SETIMAGELIST, TVSIL_NORMAL,
                 LPARAM(value ? value->native().handle : nullptr));
}

LRESULT TreeWindow::notify(NMHDR* header) {
    switch (header->code) {
    case TVN_GETDISPINFOW: {
        // The node's pictures, asked for as they are drawn.
        TVITEMW& item = reinterpret_cast<NMTVDISPINFOW*>(header)->item;
        const auto* node = reinterpret_cast<const TreeNode*>(item.lParam);
        if (item.mask & TVIF_IMAGE)
            item.iImage = node->ImageIndex;
        if (item.mask & TVIF_SELECTEDIMAGE)
            item.iSelectedImage = node->SelectedIndex;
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
