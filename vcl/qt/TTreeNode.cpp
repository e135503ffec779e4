/*
 * Reads the parent from the Qt item behind the node; a top-level node's null passes through the
 * cast unchanged.
 */
#include "vcl/TTreeNode.h"

#include "vcl/qt/treeWidget.h"

using vcl::qt::TreeItem;

TTreeNode* TTreeNode::GetParent() const {
    return static_cast<TreeItem*>(static_cast<const TreeItem*>(this)->parent());
}
