/*
 * Makes a tree widget item whose picture is looked up in the tree's Images each time the view
 * asks, rather than stored in the item.
 */
#include "vcl/TTreeNode.h"

#include "vcl/TTreeView.h"

TTreeNode::TTreeNode(const AnsiString& text) {
    setText(0, QString::fromUtf8(text));
}

TTreeNode* TTreeNode::GetParent() const {
    return static_cast<TTreeNode*>(parent());
}

QVariant TTreeNode::data(int column, int role) const {
    if (role == Qt::DecorationRole && column == 0)
        if (auto* view = static_cast<TTreeView*>(treeWidget()); view && view->Images)
            return view->Images->Icon(ImageIndex, SelectedIndex);
    return QTreeWidgetItem::data(column, role);
}
