#pragma once

#include <QTreeWidgetItem>

#include "vcl/AnsiString.h"

// One node of a TTreeView. Its tree owns it; it stays valid until the tree is cleared.
class TTreeNode : public QTreeWidgetItem {
public:
    explicit TTreeNode(const AnsiString& text);

    // The label, as UTF-8 bytes.
    AnsiString Text() const;
    // The node this one was added under; null at the top level.
    TTreeNode* GetParent() const;
    // The number of children, and the child at `index` in the order they were added.
    int Count() const;
    TTreeNode* Item(int index) const;
    // The next node under the same parent; null after the last one.
    TTreeNode* getNextSibling() const;
};
