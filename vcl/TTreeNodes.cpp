#include "vcl/TTreeNodes.h"

#include "vcl/TTreeView.h"
#include "vcl/backend.h"

void TTreeNodes::Clear() {
    if (view.HandleAllocated())
        view.peer().clear();
    nodes.clear();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    vcl::TreePeer& tree = view.peer();
    TTreeNode& node = nodes.emplace_back(parent);
    tree.add(node, text);
    return &node;
}
