#pragma once

#include <windows.h>

#include <commctrl.h>

// One node of a TTreeView. Its tree owns it; it stays valid until the tree is cleared.
class TTreeNode {
public:
    TTreeNode(HTREEITEM item, TTreeNode* parent) : item(item), parent(parent) {}

    // The node this one was added under; null at the top level.
    TTreeNode* GetParent() const { return parent; }

    HTREEITEM ItemId() const { return item; }

private:
    HTREEITEM item;
    TTreeNode* parent;
};
