// Element events into tree nodes, through the real expat and a real tree view.
#include <stdexcept>

#include <QTest>

#include "tests/qt/outline.h"
#include "tree/myParser.h"
#include "vcl/TTreeNode.h"
#include "vcl/TTreeView.h"
#include "vcl/qt/treeWidget.h"

namespace {

// Fills `tree` from `document` as one piece that is not the last; returns the builder's
// innermost open node's text.
QByteArray build(TTreeView& tree, const QByteArray& document) {
    myParser parser(&tree);
    // Thrown rather than passed over: the rows that expect an empty tree would otherwise pass
    // without any parsing.
    if (!parser.parserHandle)
        throw std::runtime_error("expat is not available");
    // The final 0 says that more data may follow, so a cut document is not an error in itself. The
    // result is not looked at, since malformed documents are among the rows; what counts is the
    // tree they leave.
    parser.Parse(parser.parserHandle, document.constData(), int(document.size()), 0);
    parser.rethrowHandlerException();
    // Empty when no element is open, whether all were closed or none was ever started.
    return parser.currentNode ? vcl::qt::item(*parser.currentNode).text(0).toUtf8() : QByteArray();
}

// For depth 2 this gives <e><e></e></e>.
QByteArray nested(int depth) {
    return QByteArray("<e>").repeated(depth) + QByteArray("</e>").repeated(depth);
}

} // namespace

class MyParserTest : public QObject {
    Q_OBJECT

private slots:
    void outline_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QByteArray>("openNode");

        QTest::newRow("nesting and sibling order")
            << QByteArray("<a><b/><c><d/></c><b/></a>") << "a(b, c(d), b)" << QByteArray();
        QTest::newRow("empty-element tag is a leaf")
            << QByteArray("<a><b/><c/></a>") << "a(b, c)" << QByteArray();
        QTest::newRow("repeated names are not merged")
            << QByteArray("<r><x><x/></x><x/></r>") << "r(x(x), x)" << QByteArray();
        QTest::newRow("attributes ignored")
            << QByteArray("<a x=\"1\" y=\"2\"/>") << "a" << QByteArray();
        // The entity's text holds an element, so z would turn up under a if the reference were
        // expanded into events.
        QTest::newRow("text, CDATA, comments, PIs and declarations give no nodes")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"<z/>\">]>"
                          "<?pi x?><!--c--><a>t<![CDATA[<y/>]]>&e;&amp;<?q?><!--d--></a>")
            << "a" << QByteArray();
        // The prefix p is never declared, which a parser that resolves namespaces would refuse.
        QTest::newRow("prefix kept, declared or not")
            << QByteArray("<p:a><q:b xmlns:q=\"urn:q\"/></p:a>") << "p:a(q:b)" << QByteArray();
        QTest::newRow("non-ASCII names byte for byte")
            << QByteArray("<größe><日本/></größe>") << QString::fromUtf8("größe(日本)")
            << QByteArray();
        // A start tag is reported only once it is complete: c gives no node, b is already closed,
        // and a is left as the open one.
        QTest::newRow("data cut inside a start tag")
            << QByteArray("<a><b/><c") << "a(b)" << QByteArray("a");
        QTest::newRow("open elements keep what they hold")
            << QByteArray("<a><b><c/>text") << "a(b(c))" << QByteArray("b");
        // The error comes at </a>, where </b> is due, so b is never closed and c never reported.
        QTest::newRow("mismatched end tag stops the tree")
            << QByteArray("<a><b></a><c/>") << "a(b)" << QByteArray("b");
        QTest::newRow("second top-level element is an error")
            << QByteArray("<a/><b/>") << "a" << QByteArray();
        QTest::newRow("no element at all")
            << QByteArray("<?xml version=\"1.0\"?><!--x-->") << "" << QByteArray();
        QTest::newRow("no data") << QByteArray() << "" << QByteArray();
        QTest::newRow("first start tag cut") << QByteArray("<roo") << "" << QByteArray();
        // Of the 2000 elements, the outer 1999 each hold a child and so add a pair of parentheses;
        // the innermost is a bare e.
        QTest::newRow("deep nesting")
            << nested(2000) << QString("e(").repeated(1999) + "e" + QString(")").repeated(1999)
            << QByteArray();
    }

    void outline() {
        QFETCH(QByteArray, document);
        QFETCH(QString, expected);
        QFETCH(QByteArray, openNode);

        TTreeView tree(nullptr);
        // Has to come before the outline is compared, as this call is what fills the tree.
        QCOMPARE(build(tree, document), openNode);
        // The leading colons are needed: inside the class, the test function of the same name
        // hides the free ones.
        QCOMPARE(::outline(tree), expected);
    }

    void appendsAfterNodesAlreadyThere() {
        TTreeView tree(nullptr);
        build(tree, "<first><x/></first>");
        // A second parser on the same tree starts with no open node, so its root becomes a new
        // top-level node behind the first.
        build(tree, "<second/>");
        QCOMPARE(::outline(tree), "first(x), second");
    }

    void constructionLeavesTheTreeAlone() {
        TTreeView tree(nullptr);
        // A node put there beforehand would show if the constructor cleared the tree or added to
        // it.
        tree.Items().AddChild(nullptr, "kept");
        myParser parser(&tree);
        QCOMPARE(parser.treeView, &tree);
        QVERIFY(!parser.currentNode);
        QCOMPARE(::outline(tree), "kept");
    }
};

QTEST_MAIN(MyParserTest)
#include "myParserTest.moc"
