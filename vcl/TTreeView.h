#pragma once

#include <QTreeWidget>

#include "vcl/TComponent.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNodes.h"

// A tree of labelled nodes, shown as one column without a header, each node with its
// picture from `Images`. It scrolls sideways when its rows are wider than the view.
class TTreeView : public QTreeWidget {
    Q_OBJECT
    Q_PROPERTY(int Indent READ indentation WRITE setIndentation)
    Q_PROPERTY(TImageList* Images MEMBER Images)

public:
    explicit TTreeView(TComponent* Owner = nullptr);

    TTreeNodes& Items() { return items; }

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
