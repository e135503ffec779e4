/*
 * Tracks the open element's node in currentNode: a start tag adds a child there and steps into it,
 * an end tag steps back out.
 */
#include "tree/myParser.h"

#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"

myParser::myParser(TTreeView* treeView) : treeView(treeView), currentNode(nullptr) {}

void myParser::onStartElement(const XML_Char* name, const XML_Char**) {
    // The name's bytes as they are.
    const AnsiString text(name);
    currentNode = treeView->Items().AddChild(currentNode, text);
}

void myParser::onEndElement(const XML_Char*) {
    if (currentNode)
        currentNode = currentNode->GetParent();
}
