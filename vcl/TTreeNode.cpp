#include "vcl/TTreeNode.h"

#include "vcl/TTreeView.h"

TTreeNode::TTreeNode(const AnsiString& text) {
    setText(0, QString::fromUtf8(text));
    setFlags(flags() | Qt::ItemIsEditable);
}

AnsiString TTreeNode::Text() const {
    return text(0).toUtf8();
}

TTreeNode* TTreeNode::GetParent() const {
    return static_cast<TTreeNode*>(parent());
}

int TTreeNode::Count() const {
    return childCount();
}

TTreeNode* TTreeNode::Item(int index) const {
    return static_cast<TTreeNode*>(child(index));
}

TTreeNode* TTreeNode::getNextSibling() const {
    if (QTreeWidgetItem* up = parent())
        return static_cast<TTreeNode*>(
            up->child(up->indexOfChild(const_cast<TTreeNode*>(this)) + 1));
    QTreeWidget* tree = treeWidget();
    return static_cast<TTreeNode*>(
        tree->topLevelItem(tree->indexOfTopLevelItem(const_cast<TTreeNode*>(this)) + 1));
}

QVariant TTreeNode::data(int column, int role) const {
    if (role == Qt::DecorationRole && column == 0)
        if (auto* view = static_cast<TTreeView*>(treeWidget()); view && view->Images)
            return view->Images->Icon(ImageIndex, SelectedIndex);
    return QTreeWidgetItem::data(column, role);
}
