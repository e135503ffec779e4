#include "vcl/win32/TTreeNodes.h"

#include <string>

#include "vcl/win32/wideString.h"

void TTreeNodes::Clear() {
    SendMessageW(tree, TVM_DELETEITEM, 0, LPARAM(TVI_ROOT));
    nodes.clear();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    std::wstring label = toWide(text);
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent->ItemId() : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = label.data();
    insert.item.iImage = 0;
    insert.item.iSelectedImage = 0;
    auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, LPARAM(&insert)));
    return &nodes.emplace_back(item, parent);
}
