/*
 * Forwards node changes to the tree's window; without a window, Clear does nothing.
 */
#include "vcl/TTreeNodes.h"

#include "vcl/TTreeView.h"
#include "vcl/backend.h"

void TTreeNodes::Clear() {
    if (shown)
        shown->clear();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    return &(shown ? *shown : view.peer()).add(parent, text);
}
