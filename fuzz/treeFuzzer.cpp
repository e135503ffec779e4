// Feeds arbitrary bytes through myParser into a real tree view, the first 512 as the parse
// command does and then all of them, and checks each tree against the outline that expat,
// called directly with the same registrations and isFinal 0, gives for the same bytes.
#include <expat.h>

#include <QApplication>

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tests/emptyCallbacks.h"
#include "tests/qt/outline.h"
#include "tree/myParser.h"
#include "vcl/TTreeView.h"

namespace {

// The element tree as myParser would build it, from expat's own events.
class ReferenceTree {
public:
    explicit ReferenceTree(std::string_view bytes) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        if (!parser)
            std::abort();
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, start, end);
        registerEmptyCallbacks(parser);
        XML_Parse(parser, bytes.data(), int(bytes.size()), 0);
        XML_ParserFree(parser);
    }

    QString outline() const {
        QStringList top;
        for (int node = 0; node < int(nodes.size()); ++node)
            if (nodes[node].parent < 0)
                top << outline(node);
        return top.join(", ");
    }

private:
    struct Node {
        QString name;
        int parent;
        std::vector<int> children;
    };

    static void start(void* self, const XML_Char* name, const XML_Char**) {
        auto& tree = *static_cast<ReferenceTree*>(self);
        const int node = int(tree.nodes.size());
        tree.nodes.push_back({QString::fromUtf8(name), tree.current, {}});
        if (tree.current >= 0)
            tree.nodes[tree.current].children.push_back(node);
        tree.current = node;
    }

    static void end(void* self, const XML_Char*) {
        auto& tree = *static_cast<ReferenceTree*>(self);
        if (tree.current >= 0)
            tree.current = tree.nodes[tree.current].parent;
    }

    QString outline(int node) const {
        QString out = nodes[node].name;
        if (!nodes[node].children.empty()) {
            QStringList children;
            for (int child : nodes[node].children)
                children << outline(child);
            out += "(" + children.join(", ") + ")";
        }
        return out;
    }

    std::vector<Node> nodes;
    int current = -1;
};

TTreeView* treeView = nullptr;

void check(std::string_view bytes) {
    treeView->Items().Clear();
    {
        myParser parser(treeView);
        if (!parser.parserHandle)
            std::abort();
        parser.Parse(parser.parserHandle, bytes.data(), int(bytes.size()), 0);
        parser.rethrowHandlerException();
    }
    if (outline(*treeView) != ReferenceTree(bytes).outline())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    treeView = new TTreeView(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // As the parse command reads a file: at most its first 512 bytes.
    check(bytes.substr(0, 512));
    if (size > 512)
        check(bytes);
    return 0;
}
