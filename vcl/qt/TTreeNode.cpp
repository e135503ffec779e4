#include "vcl/qt/TTreeNode.h"

#include "vcl/qt/TTreeView.h"

TTreeNode::TTreeNode(const AnsiString& text) {
    setText(0, QString::fromUtf8(text.c_str(), text.Length()));
}

TTreeNode* TTreeNode::GetParent() const {
    return static_cast<TTreeNode*>(parent());
}

QVariant TTreeNode::data(int column, int role) const {
    if (role == Qt::DecorationRole && column == 0)
        if (auto* view = qobject_cast<TTreeView*>(treeWidget()); view && view->Images)
            return view->Images->Icon(ImageIndex, SelectedIndex);
    return QTreeWidgetItem::data(column, role);
}
