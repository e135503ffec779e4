#pragma once

#include "vcl/win32/TComponent.h"
#include "vcl/win32/TImageList.h"
#include "vcl/win32/TTreeNodes.h"
#include "vcl/win32/TWinControl.h"

// The platform's tree view: lines, buttons and lines at the root, each node with its
// picture from `Images`; a double-click opens or closes a node, F2 or a second click on the
// selected node edits its label.
class TTreeView : public TWinControl {
public:
    explicit TTreeView(TComponent* Owner);

    TTreeNodes& Items() { return items; }
    // The step, in pixels, from one level of nodes to the next.
    void SetIndent(int value);
    // The pictures its nodes show.
    void SetImages(TImageList* value);
    TImageList* Images = nullptr;

    // Edits the selected label on F2, and keeps a label the user has edited.
    LRESULT Notify(NMHDR* header) override;

private:
    TTreeNodes items{handle};
};
