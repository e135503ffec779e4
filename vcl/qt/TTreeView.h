#pragma once

#include <QTreeWidget>

#include "vcl/qt/TComponent.h"
#include "vcl/qt/TImageList.h"
#include "vcl/qt/TTreeNodes.h"
#include "vcl/qt/TWinControl.h"

// A tree of labelled nodes, shown as one column without a header, each node with its
// picture from `Images`. It scrolls sideways when its rows are wider than the view.
class TTreeView : public QTreeWidget, public TWinControl {
    Q_OBJECT

public:
    explicit TTreeView(TComponent* Owner = nullptr);

    TTreeNodes& Items() { return items; }
    // The step, in pixels, from one level of nodes to the next.
    void SetIndent(int value) { setIndentation(value); }

    // The pictures its nodes show.
    void SetImages(TImageList* value) { Images = value; }
    TImageList* Images = nullptr;

    // Scrolls both ways until the node at `index` is in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // Every label can be edited in place: a node is made editable as its edit starts, rather
    // than each as it is added, which would cost every node of a large tree a flag change.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    TTreeNodes items{*this};
};
