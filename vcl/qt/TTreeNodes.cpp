#include "vcl/qt/TTreeNodes.h"

#include <QTreeWidget>

#include "vcl/qt/TTreeNode.h"

void TTreeNodes::Clear() {
    tree.clear();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    auto* node = new TTreeNode(text);
    if (parent)
        parent->addChild(node);
    else
        tree.addTopLevelItem(node);
    return node;
}
