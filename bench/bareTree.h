#pragma once

#include <expat.h>

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

#include "tests/emptyCallbacks.h"

// The floor of the tree-filling benchmarks: expat's element callbacks appending items to a
// bare tree in the cheapest way, an empty item given its text and `picture`; the other kinds
// of callback registered empty, as the wrapper registers all seven.
struct BareTree {
    QTreeWidget& tree;
    const QIcon& picture;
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
        item->setIcon(0, self.picture);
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

// The floor's picture: the first of the program's image strip, read the ordinary way.
inline const QIcon& bareTreePicture() {
    static const QIcon picture(QPixmap(QStringLiteral(":/IMAGELIST")).copy(0, 0, 16, 16));
    return picture;
}
