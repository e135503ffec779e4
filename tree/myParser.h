#pragma once

#include <zandrel/zandrel.h>

class TTreeNode;
class TTreeView;

// Builds the element structure of what it parses into a tree view: one node per element,
// labelled with the name as written, nested as the elements are, in document order.
class myParser final : public zandrel {
public:
    // Fills `treeView`, after any nodes already there; never clears it.
    explicit myParser(TTreeView* treeView);

    TTreeView* treeView;
    // The node the next element goes under; null for the top level.
    TTreeNode* currentNode;

protected:
    void onStartElement(const XML_Char* name, const XML_Char** atts) override;
    void onEndElement(const XML_Char* name) override;
};
