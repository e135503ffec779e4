/*
 * Works directly on the view's Qt tree and keeps no list of its own; a new item belongs to the
 * tree once attached.
 */
#include "vcl/TTreeNodes.h"

#include "vcl/TTreeView.h"
#include "vcl/qt/treeWidget.h"

using vcl::qt::TreeItem;

void TTreeNodes::Clear() {
    vcl::qt::tree(view).clear();
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const AnsiString& text) {
    auto* node = new TreeItem(text);
    if (parent)
        static_cast<TreeItem*>(parent)->addChild(node);
    else
        vcl::qt::tree(view).addTopLevelItem(node);
    return node;
}
