#include "vcl/win32/TTreeView.h"

TTreeView::TTreeView(TComponent* Owner)
    : TWinControl(Owner, WC_TREEVIEWW,
                  WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_EDITLABELS,
                  WS_EX_CLIENTEDGE) {}

void TTreeView::SetIndent(int value) {
    SendMessageW(handle, TVM_SETINDENT, WPARAM(value), 0);
}

void TTreeView::SetImages(TImageList* value) {
    Images = value;
    SendMessageW(handle, TVM_SETIMAGELIST, TVSIL_NORMAL, LPARAM(value ? value->Handle() : nullptr));
}

LRESULT TTreeView::Notify(NMHDR* header) {
    if (header->code == TVN_KEYDOWN && reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey == VK_F2) {
        // F2 edits the selected node's label, as in the platform's own trees.
        if (auto selected =
                reinterpret_cast<HTREEITEM>(SendMessageW(handle, TVM_GETNEXTITEM, TVGN_CARET, 0)))
            SendMessageW(handle, TVM_EDITLABELW, 0, LPARAM(selected));
        return 1;
    }
    if (header->code != TVN_ENDLABELEDITW)
        return 0;
    return reinterpret_cast<NMTVDISPINFOW*>(header)->item.pszText != nullptr;
}
