/*
 * Makes a Qt tree widget the control's native part; the image list is held by pointer only and
 * must outlive its use here.
 */
#include "vcl/TTreeView.h"

#include "vcl/qt/treeWidget.h"

TTreeView::TTreeView(TComponent* Owner)
    : TWinControl(Owner, std::make_unique<vcl::qt::TreeWidget>(vcl::qt::parentFor(Owner))) {}

void TTreeView::SetIndent(int value) {
    vcl::qt::tree(*this).setIndentation(value);
}

void TTreeView::SetImages(TImageList* value) {
    Images = value;
}
