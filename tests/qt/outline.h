/*
 * Writes a whole tree as one string, so that a test can compare it in one go. The view's overload
 * passes its Qt widget on, whose top-level items are each written out recursively.
 */
#pragma once

#include <QStringList>
#include <QTreeWidget>

#include "vcl/TTreeView.h"
#include "vcl/qt/peers.h"

// A tree as text: siblings separated by ", ", children in parentheses: "a(b, c(d))".
inline QString outline(const QTreeWidgetItem* node) {
    QString out = node->text(0);
    // A leaf gets no parentheses: a, not a().
    if (node->childCount()) {
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << outline(node->child(i));
        out += "(" + children.join(", ") + ")";
    }
    return out;
}

inline QString outline(const QTreeWidget& tree) {
    QStringList top;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        top << outline(tree.topLevelItem(i));
    return top.join(", ");
}

inline QString outline(TTreeView& tree) {
    return outline(vcl::qt::tree(tree));
}
