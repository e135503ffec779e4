#pragma once

#include <windows.h>

#include <deque>

#include "vcl/AnsiString.h"
#include "vcl/win32/TTreeNode.h"

// The nodes of a TTreeView, which owns them.
class TTreeNodes {
public:
    explicit TTreeNodes(HWND tree) : tree(tree) {}

    // Removes and destroys every node.
    void Clear();
    // Appends a node labelled `text` as the last child of `parent`, or as the last
    // top-level node when `parent` is null, and returns it. It shows picture 0 of its tree's
    // images, selected or not.
    TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text);

private:
    HWND tree;
    // Where each node lives until the tree is cleared: a deque keeps their addresses.
    std::deque<TTreeNode> nodes;
};
