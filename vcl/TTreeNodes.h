#pragma once

#include "vcl/AnsiString.h"

class TTreeNode;
class TTreeView;

namespace vcl {
class TreePeer;
}

// The nodes of a TTreeView, which owns them.
class TTreeNodes {
public:
    TTreeNodes(const TTreeNodes&) = delete;
    TTreeNodes& operator=(const TTreeNodes&) = delete;

    // Removes and destroys every node.
    void Clear();
    // Appends a node labelled `text` as the last child of `parent`, or as the last
    // top-level node when `parent` is null, and returns it. The tree's window is made for it
    // when it is not yet.
    TTreeNode* AddChild(TTreeNode* parent, const AnsiString& text);

private:
    friend class TTreeView;
    explicit TTreeNodes(TTreeView& view) : view(view) {}

    TTreeView& view;
    // The tree's window once made, whose items hold the nodes.
    vcl::TreePeer* shown = nullptr;
};
