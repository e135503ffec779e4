#pragma once

#include <expat.h>

#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTreeWidget>

#include <string>

#include "tests/emptyCallbacks.h"

// The floor of the tree-filling benchmarks: expat's element callbacks appending items to a
// tree, each item keeping its name and answering its text and `picture` when the view asks
// for them; the other kinds of callback registered empty, as the wrapper registers all seven.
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
    class Item : public QTreeWidgetItem {
    public:
        Item(const char* name, const QIcon& picture) : name(name), picture(picture) {}

        QVariant data(int column, int role) const override {
            if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
                return QString::fromUtf8(name);
            if (column == 0 && role == Qt::DecorationRole)
                return picture;
            return QTreeWidgetItem::data(column, role);
        }

    private:
        const std::string name;
        const QIcon& picture;
    };

    static void start(void* data, const XML_Char* name, const XML_Char**) {
        auto& self = *static_cast<BareTree*>(data);
        auto* item = new Item(name, self.picture);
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

// The floor's tree, set up as the program's: one column without a header, as wide as its
// rows, indent 19.
struct FloorTree : QTreeWidget {
    explicit FloorTree(QWidget* parent = nullptr) : QTreeWidget(parent) {
        setColumnCount(1);
        setHeaderHidden(true);
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        setIndentation(19);
    }
};

// The floor's picture: the first of the program's image strip, read as PNG with the format
// given. Loaded before anything is measured.
inline const QIcon& bareTreePicture() {
    static const QIcon picture = [] {
        QImageReader reader(QStringLiteral(":/IMAGELIST"), "png");
        reader.setAutoDetectImageFormat(false);
        return QIcon(QPixmap::fromImage(reader.read()).copy(0, 0, 16, 16));
    }();
    return picture;
}
