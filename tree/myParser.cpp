#include "tree/myParser.h"

#include <cstring>

#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"

myParser::myParser(TTreeView* treeView) : treeView(treeView), currentNode(nullptr) {}

void myParser::onStartElement(const XML_Char* name, const XML_Char**) {
    // The name's bytes as they are, for the duration of the call: the node copies them.
    const AnsiString text = AnsiString::fromRawData(name, qsizetype(std::strlen(name)));
    currentNode = treeView->Items().AddChild(currentNode, text);
}

void myParser::onEndElement(const XML_Char*) {
    if (currentNode)
        currentNode = currentNode->GetParent();
}
