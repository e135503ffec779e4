/*
 * Keeps indent and images for the tree's window and links that window to the node collection,
 * which adds and clears nodes through it.
 */
#include "vcl/TTreeView.h"

#include "vcl/backend.h"

TTreeView::TTreeView(TComponent* Owner) : TWinControl(Owner) {}

void TTreeView::SetIndent(int value) {
    indent = value;
    if (auto* shown = madeWindow<vcl::TreePeer>())
        shown->setIndent(value);
}

void TTreeView::SetImages(TImageList* value) {
    Images = value;
    if (auto* shown = madeWindow<vcl::TreePeer>())
        shown->setImages(value ? &value->peer() : nullptr);
}

vcl::TreePeer& TTreeView::peer() {
    return static_cast<vcl::TreePeer&>(TWinControl::peer());
}

std::unique_ptr<vcl::ControlPeer> TTreeView::makeWindow(vcl::ControlPeer* parent) {
    std::unique_ptr<vcl::TreePeer> made = vcl::backend().tree(*this, parent);
    // A plain pointer beside the owning one, which the base class keeps.
    items.shown = made.get();
    return made;
}

void TTreeView::showState() {
    vcl::TreePeer& shown = peer();
    // Tests whether an indent was set, so a set 0 is passed on too.
    if (indent)
        shown.setIndent(*indent);
    if (Images)
        shown.setImages(&Images->peer());
}
