#pragma once

#include <QTreeWidget>

#include "vcl/AnsiString.h"
#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"
#include "vcl/qt/native.h"

namespace vcl::qt {

// A tree's window: one column without a header, as wide as its widest row.
class TreeWidget : public QTreeWidget, public TWinControl::Native {
public:
    explicit TreeWidget(QWidget* parent);

    QWidget& widget() override { return *this; }
    TTreeView& view() const { return static_cast<TTreeView&>(*control); }

    // Scrolls both ways until the node at `index` is in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // Every label can be edited in place: a node is made editable as its edit starts, rather
    // than each as it is added, which would cost every node of a large tree a flag change.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A row whose label changed measures the column again, as rows added and removed do.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
};

// A node, as its tree's item. It keeps its label as the UTF-8 it was given and answers it,
// and its pictures from the tree's images, when the view asks: a large tree so costs no
// conversion and no stored value per node as it is filled.
class TreeItem : public QTreeWidgetItem, public TTreeNode {
public:
    explicit TreeItem(const AnsiString& text) : label(text) {}

    QVariant data(int column, int role) const override;
    // Keeps a label the user has edited.
    void setData(int column, int role, const QVariant& value) override;

private:
    AnsiString label;
};

inline QTreeWidgetItem& item(TTreeNode& node) {
    return static_cast<TreeItem&>(node);
}

} // namespace vcl::qt
