#pragma once

#include <QTreeWidget>

#include "vcl/TComponent.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNodes.h"

// A tree of labelled nodes, shown as one column without a header, each node with its
// picture from `Images`.
class TTreeView : public QTreeWidget {
    Q_OBJECT
    Q_PROPERTY(int Indent READ indentation WRITE setIndentation)
    Q_PROPERTY(TImageList* Images MEMBER Images)

public:
    explicit TTreeView(TComponent* Owner = nullptr);

    TTreeNodes& Items() { return items; }

    TImageList* Images = nullptr;

private:
    TTreeNodes items{*this};
};
