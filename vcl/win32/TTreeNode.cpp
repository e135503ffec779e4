/*
 * Finds a node's parent by a downcast, which holds because AddChild makes each node a TreeNode.
 */
#include "vcl/TTreeNode.h"

#include "vcl/win32/native.h"

TTreeNode* TTreeNode::GetParent() const {
    return static_cast<const vcl::win32::TreeNode*>(this)->parent;
}
