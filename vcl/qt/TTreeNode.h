#pragma once

#include <QTreeWidgetItem>

#include "vcl/AnsiString.h"

// One node of a TTreeView. Its tree owns it; it stays valid until the tree is cleared.
class TTreeNode : public QTreeWidgetItem {
public:
    // A node labelled `text` that shows picture 0 of its tree's images, selected or not.
    // The user can edit the label in place (its tree sees to that).
    explicit TTreeNode(const AnsiString& text);

    // The node this one was added under; null at the top level.
    TTreeNode* GetParent() const;

    QVariant data(int column, int role) const override;

    int ImageIndex = 0;
    int SelectedIndex = 0;
};
