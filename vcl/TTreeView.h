#pragma once

#include "vcl/TComponent.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNodes.h"
#include "vcl/TWinControl.h"

// A tree of labelled nodes, with lines and buttons, each node with its picture from
// `Images`. A double-click opens or closes a node; F2, or a second click on the selected
// node, edits its label. It scrolls sideways when its rows are wider than the view.
class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* Owner);

    TTreeNodes& Items() { return items; }
    // The step, in pixels, from one level of nodes to the next.
    void SetIndent(int value);

    // The pictures its nodes show.
    void SetImages(TImageList* value);
    TImageList* Images = nullptr;

private:
    TTreeNodes items{*this};
};
