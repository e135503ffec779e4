#pragma once

// One node of a TTreeView, which makes it (Items().AddChild) and owns it; it stays valid
// until the tree is cleared. The user can edit its label in place.
class TTreeNode {
public:
    TTreeNode(const TTreeNode&) = delete;
    TTreeNode& operator=(const TTreeNode&) = delete;

    // The node this one was added under; null at the top level.
    TTreeNode* GetParent() const;

    // The pictures of its tree's images it shows, normally and while selected.
    int ImageIndex = 0;
    int SelectedIndex = 0;

protected:
    // Made and destroyed by its tree's backend only.
    TTreeNode() = default;
    ~TTreeNode() = default;
};
