#pragma once

#include <expat.h>

#include <QTreeWidget>

#include "tests/emptyCallbacks.h"

// The floor of the tree-filling benchmarks: expat's element callbacks appending items to a
// bare tree in the cheapest way, an empty item given its text; the other kinds of callback
// registered empty, as the wrapper registers all seven.
struct BareTree {
    QTreeWidget& tree;
    QTreeWidgetItem* current = nullptr;

    // Makes `parser` fill the tree.
    void attach(XML_Parser parser) {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, start, end);
        registerEmptyCallbacks(parser);
    }

private:
    static void start(void* data, const XML_Char* name, const XML_Char**) {
        auto& self = *static_cast<BareTree*>(data);
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::fromUtf8(name));
        if (self.current)
            self.current->addChild(item);
        else
            self.tree.addTopLevelItem(item);
        self.current = item;
    }
    static void end(void* data, const XML_Char*) {
        auto& self = *static_cast<BareTree*>(data);
        self.current = self.current->parent();
    }
};
