#pragma once

#include "vcl/AnsiString.h"

class QTreeWidget;
class TTreeNode;

// The nodes of a TTreeView, which owns them.
class TTreeNodes {
public:
    explicit TTreeNodes(QTreeWidget& tree) : tree(tree) {}

    // Removes and destroys every node.
    void Clear();
    // Appends a node labelled `text` as the last child of `parent`, or as the last
    // top-level node when `parent` is null, and returns it.
    TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text);

private:
    QTreeWidget& tree;
};
