/*
 * Sets the tree widget up as a single column without a header.
 */
#include "vcl/TTreeView.h"

TTreeView::TTreeView(TComponent* Owner) : QTreeWidget(qobject_cast<QWidget*>(Owner)) {
    setColumnCount(1);
    setHeaderHidden(true);
}
