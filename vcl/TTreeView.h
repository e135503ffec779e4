#pragma once

#include <QTreeWidget>

#include "vcl/TTreeNodes.h"

// A tree of labelled nodes, shown as one column without a header.
class TTreeView : public QTreeWidget {
    Q_OBJECT

public:
    explicit TTreeView(QWidget* parent = nullptr);

    TTreeNodes& Items() { return items; }

private:
    TTreeNodes items{*this};
};
