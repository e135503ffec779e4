#pragma once

#include <QTreeWidget>

#include "vcl/AnsiString.h"
#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"
#include "vcl/qt/peers.h"

namespace vcl::qt {

// A tree's window: one column without a header, as wide as its widest row.
class TreeWidget final : public QTreeWidget, public TreePeer, public Window {
public:
    TreeWidget(TTreeView& view, QWidget* parent);

    void place(int left, int top, int width, int height) override {
        setGeometry(left, top, width, height);
    }
    void setAccessibleName(const AnsiString& name) override {
        QWidget::setAccessibleName(toQString(name));
    }
    void setIndent(int indent) override { setIndentation(indent); }
    void setImages(ImageListPeer* images) override;
    TTreeNode& add(TTreeNode* parent, const AnsiString& text) override;
    void clear() override { QTreeWidget::clear(); }

    // The pictures its items show; null for none.
    const ImageStrip* images() const { return pictures; }

    // Scrolls both ways until the node at `index` is in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // Every label can be edited in place: a node is made editable as its edit starts, rather
    // than each as it is added, which would cost every node of a large tree a flag change.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // A row whose label changed measures the column again, as rows added and removed do.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    const ImageStrip* pictures = nullptr;
};

// A node's item, which holds the node. It keeps its label as the UTF-8 it was given and
// answers it, and the node's pictures from the tree's images, when the view asks: a large
// tree so costs no conversion and no stored value per node as it is filled.
class TreeItem final : public QTreeWidgetItem {
public:
    TreeItem(TTreeNode* parent, const AnsiString& text) : node(parent), label(text) {
        node.item = static_cast<QTreeWidgetItem*>(this);
    }

    QVariant data(int column, int role) const override;
    // Keeps a label the user has edited.
    void setData(int column, int role, const QVariant& value) override;

    TTreeNode node;

private:
    AnsiString label;
};

} // namespace vcl::qt
