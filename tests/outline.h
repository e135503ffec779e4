/*
 * Walks each node depth first and joins sibling outlines at every level, so a test can compare a
 * whole tree with one string; a leaf gets no parentheses, and an empty tree gives "".
 */
#pragma once

#include <QString>

#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"

// A tree as text: siblings separated by ", ", children in parentheses: "a(b, c(d))".
inline QString outline(const TTreeNode* node) {
    QString out = QString::fromUtf8(node->Text());
    if (node->Count()) {
        QStringList children;
        for (int i = 0; i < node->Count(); ++i)
            children << outline(node->Item(i));
        out += "(" + children.join(", ") + ")";
    }
    return out;
}

inline QString outline(TTreeView& tree) {
    QStringList top;
    for (auto* node = tree.Items().GetFirstNode(); node; node = node->getNextSibling())
        top << outline(node);
    return top.join(", ");
}
