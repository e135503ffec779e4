#pragma once

#include <memory>
#include <optional>

#include "vcl/TComponent.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNodes.h"
#include "vcl/TWinControl.h"

namespace vcl {
class TreePeer;
}

// A tree of labelled nodes, with lines and buttons, each node with its picture from
// `Images`. A double-click opens or closes a node; F2, or a second click on the selected
// node, edits its label. It scrolls sideways when its rows are wider than the view.
class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* Owner);

    TTreeNodes& Items() { return items; }
    // The step, in pixels, from one level of nodes to the next; the platform's until set.
    void SetIndent(int value);

    // The pictures its nodes show.
    void SetImages(TImageList* value);
    TImageList* Images = nullptr;

    // The tree's window, made now when it is not yet; only the layer, its backends and their
    // tests look in.
    vcl::TreePeer& peer();

protected:
    std::unique_ptr<vcl::ControlPeer> makeWindow(vcl::ControlPeer* parent) override;
    void showState() override;

private:
    friend class TTreeNodes;
    TTreeNodes items{*this};
    std::optional<int> indent;
};
