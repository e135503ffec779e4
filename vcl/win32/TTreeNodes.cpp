/*
 * Keeps the tree window's items and the deque of nodes behind them in step: each item carries its
 * node's address, and each node its item's handle.
 */
#include "vcl/TTreeNodes.h"

#include <string>

#include "vcl/TTreeView.h"
#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

using vcl::win32::TreeNode;
using vcl::win32::TreeWindow;

void TTreeNodes::Clear() {
    auto& window = static_cast<TreeWindow&>(view.native());
    // The items go first, since they hold the addresses of the nodes destroyed next.
    SendMessageW(vcl::win32::handle(view), TVM_DELETEITEM, 0, LPARAM(TVI_ROOT));
    window.nodes.clear();
}

// The tree asks for the node's pictures as it draws them.
TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    auto& window = static_cast<TreeWindow&>(view.native());
    auto* under = static_cast<TreeNode*>(parent);
    // Stored before its item exists, because the item needs the node's final address; the handle
    // is filled in once the insert returns.
    TreeNode& node = window.nodes.emplace_back(nullptr, under);
    std::wstring label = toWide(text);
    TVINSERTSTRUCTW insert{};
    insert.hParent = under ? under->item : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = label.data();
    insert.item.iImage = I_IMAGECALLBACK;
    insert.item.iSelectedImage = I_IMAGECALLBACK;
    insert.item.lParam = LPARAM(&node);
    node.item = reinterpret_cast<HTREEITEM>(
        SendMessageW(vcl::win32::handle(view), TVM_INSERTITEMW, 0, LPARAM(&insert)));
    return &node;
}
