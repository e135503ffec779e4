#pragma once

// One node of a TTreeView, which makes it (Items().AddChild) and owns it; it stays valid
// until the tree is cleared. The user can edit its label in place.
class TTreeNode {
public:
    // Made by its tree's window only, with the item that holds it, under `parent`, or at the
    // top level when that is null.
    explicit TTreeNode(TTreeNode* parent) : parent(parent) {}
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    // The node this one was added under; null at the top level.
    TTreeNode* GetParent() const { return parent; }

    // The pictures of its tree's images it shows, normally and while selected.
    int ImageIndex = 0;
    int SelectedIndex = 0;

    // What the tree's window keeps to find the node's item again; only the backend looks in.
    void* item = nullptr;

private:
    TTreeNode* parent;
};
