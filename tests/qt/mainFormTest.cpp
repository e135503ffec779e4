// The main window on the Qt backend: what it owns, its glyph, keys, resizing, deep trees,
// label editing and the nodes' pictures.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <optional>
#include <tuple>

#include "tests/qt/fileDialogDriver.h"
#include "tests/qt/toolkitWarnings.h"
#include "tests/qt/vclTestMain.h"
#include "ui/zandrelExample.h"
#include "vcl/TTreeNode.h"
#include "vcl/qt/peers.h"
#include "vcl/qt/treeWidget.h"

namespace {

QImage imageOf(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(TImageList::Width, TImageList::Height, mode).toImage();
}

// The label editor of `tree`, from the moment it opens until it is gone.
QLineEdit* editor(QTreeWidget& tree) {
    return tree.viewport()->findChild<QLineEdit*>();
}

// A person's double-click: a click, then a press that the platform reports as a double-click.
void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

// Whether the start of `node`'s row, its picture, lies inside the tree's view, the row's
// whole height.
bool inView(QTreeWidget& tree, QTreeWidgetItem* node) {
    const QRect row = tree.visualItemRect(node);
    return row.left() >= 0 && row.left() < tree.viewport()->width() && row.top() >= 0 &&
           row.bottom() < tree.viewport()->height();
}

} // namespace

using vcl::qt::button;
using vcl::qt::item;
using vcl::qt::widget;

class MainFormTest : public QObject {
    Q_OBJECT

    TFormMain* form = nullptr;
    std::optional<ToolkitWarnings> warnings;

private slots:
    void initTestCase() {
        warnings.emplace();
        Application->CreateForm<TFormMain>(&FormMain);
        form = FormMain;
        widget(*form).show();
        widget(*form).activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget(*form)));
    }

    // Whatever the toolkit warned of, each test function's fault.
    void cleanup() {
        const QString warned = warnings->take();
        QVERIFY2(warned.isEmpty(), qPrintable(warned));
    }

    void components() {
        QCOMPARE(form->TreeViewMain->Name, AnsiString("TreeViewMain"));
        QCOMPARE(form->ImageList->Name, AnsiString("ImageList"));
        QCOMPARE(form->BitBtnGo->Name, AnsiString("BitBtnGo"));
        QCOMPARE(form->OpenDialogMain->Name, AnsiString("OpenDialogMain"));
        for (TComponent* component : std::initializer_list<TComponent*>{
                 form->TreeViewMain, form->ImageList, form->BitBtnGo, form->OpenDialogMain})
            QCOMPARE(component->Owner(), form);
        // The controls are drawn on the form.
        for (TWinControl* control :
             std::initializer_list<TWinControl*>{form->TreeViewMain, form->BitBtnGo})
            QCOMPARE(widget(*control).parentWidget(), &widget(*form));

        // The glyph at both of its sizes; the button takes no Enter.
        const QIcon glyph = button(*form->BitBtnGo).icon();
        QCOMPARE(imageOf(glyph, QIcon::Normal),
                 QImage(QStringLiteral(":/glyphs/retry-16.png"))
                     .convertToFormat(imageOf(glyph, QIcon::Normal).format()));
        QCOMPARE(glyph.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        QVERIFY(!button(*form->BitBtnGo).isDefault());
        QVERIFY(!button(*form->BitBtnGo).autoDefault());
    }

    void shiftTabGoesBack() {
        widget(*form->TreeViewMain).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &widget(*form->BitBtnGo));
    }

    void keys_data() {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("commands");
        for (bool onButton : {false, true}) {
            const char* where = onButton ? "button" : "tree";
            QTest::addRow("Return on %s", where) << onButton << int(Qt::Key_Return) << 0;
            QTest::addRow("Enter on %s", where) << onButton << int(Qt::Key_Enter) << 0;
            QTest::addRow("Esc on %s", where) << onButton << int(Qt::Key_Escape) << 0;
        }
        QTest::addRow("Space on button") << true << int(Qt::Key_Space) << 1;
    }

    void keys() {
        QFETCH(bool, onButton);
        QFETCH(int, key);
        QFETCH(int, commands);
        QWidget* target =
            &widget(onButton ? static_cast<TWinControl&>(*form->BitBtnGo) : *form->TreeViewMain);
        target->setFocus();
        FileDialogDriver dialogs; // cancels
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(dialogs.shown, commands);
        QVERIFY(widget(*form).isVisible());
    }

    void resizingMovesNothing() {
        QWidget& window = widget(*form);
        window.resize(700, 500);
        QCOMPARE(widget(*form->TreeViewMain).geometry(), QRect(6, 6, 229, 235));
        QCOMPARE(widget(*form->BitBtnGo).geometry(), QRect(240, 48, 75, 25));
        window.showMaximized();
        QCOMPARE(widget(*form->TreeViewMain).geometry(), QRect(6, 6, 229, 235));
        QCOMPARE(widget(*form->BitBtnGo).geometry(), QRect(240, 48, 75, 25));
        window.showNormal();
    }

    // From about the tenth level the rows are wider than the tree: it scrolls sideways, by
    // the scroll bar, the horizontal wheel and the keyboard.
    void deepNodesScrollIntoView() {
        TTreeNodes& nodes = form->TreeViewMain->Items();
        QTreeWidget& tree = vcl::qt::tree(*form->TreeViewMain);
        TTreeNode* deepestNode = nullptr;
        for (int depth = 0; depth < 30; ++depth)
            deepestNode = nodes.AddChild(deepestNode, "level");
        QTreeWidgetItem* deepest = &item(*deepestNode);
        QTreeWidgetItem* top = tree.topLevelItem(0);
        tree.expandAll();
        QScrollBar& sideways = *tree.horizontalScrollBar();
        QTRY_VERIFY(sideways.maximum() > 0);
        QCOMPARE(tree.geometry(), QRect(6, 6, 229, 235));

        tree.setCurrentItem(deepest);
        QVERIFY(inView(tree, deepest));
        tree.setCurrentItem(top);
        QVERIFY(inView(tree, top));
        QCOMPARE(sideways.value(), 0);
        // Down a level with the keyboard, to a node in view: nothing scrolls.
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Down);
        QCOMPARE(tree.currentItem(), top->child(0));
        QCOMPARE(sideways.value(), 0);
        // Down to the deepest node.
        QTest::keyClick(&tree, Qt::Key_End);
        QCOMPARE(tree.currentItem(), deepest);
        QVERIFY(inView(tree, deepest));

        sideways.setValue(0);
        const QPoint middle = tree.viewport()->rect().center();
        QWheelEvent wheel(middle, tree.viewport()->mapToGlobal(middle), {}, {-120, 0}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tree.viewport(), &wheel);
        QVERIFY(sideways.value() > 0);
        nodes.Clear();
    }

    // A double-click opens and closes a node; F2 edits its label, which Enter keeps and Esc
    // drops. The node's row shows its picture and the whole of the label it has.
    void doubleClickTogglesAndLabelsAreEditedThePlatformsWay() {
        TTreeNodes& nodes = form->TreeViewMain->Items();
        QTreeWidget& tree = vcl::qt::tree(*form->TreeViewMain);
        TTreeNode* aNode = nodes.AddChild(nullptr, "a");
        nodes.AddChild(aNode, "b");
        QTreeWidgetItem* a = &item(*aNode);
        tree.setCurrentItem(a);
        const QPoint onA = tree.visualItemRect(a).center();
        doubleClick(tree.viewport(), onA);
        QVERIFY(a->isExpanded());
        doubleClick(tree.viewport(), onA);
        QVERIFY(!a->isExpanded());
        QTest::qWait(QApplication::doubleClickInterval() * 2);
        QVERIFY(!editor(tree));

        tree.setFocus();
        for (const auto& [typed, key, label] : {std::tuple{"dropped", Qt::Key_Escape, "a"},
                                                std::tuple{"renamed", Qt::Key_Return, "renamed"}}) {
            QTest::keyClick(&tree, Qt::Key_F2);
            QVERIFY(editor(tree));
            QTest::keyClicks(editor(tree), typed);
            QTest::keyClick(editor(tree), key);
            QTRY_VERIFY(!editor(tree));
            QCOMPARE(a->text(0), label);
            QVERIFY(tree.visualItemRect(a).width() >=
                    TImageList::Width + tree.fontMetrics().horizontalAdvance(label));
        }
        nodes.Clear();
    }

    // With no node current, or none under the pointer, F2 and a click edit nothing.
    void nothingIsEditedWhereNoNodeIs() {
        QTreeWidget& tree = vcl::qt::tree(*form->TreeViewMain);
        QCOMPARE(tree.topLevelItemCount(), 0);
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_F2);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.viewport()->rect().center());
        QVERIFY(!editor(tree));
        QVERIFY(widget(*form).isVisible());
    }

    void nodesShowTheFirstImage() {
        TTreeNode* node = form->TreeViewMain->Items().AddChild(nullptr, "a");
        const vcl::qt::ImageStrip& images = vcl::qt::pictures(*form->ImageList);
        const QImage first = images.image(0).toImage();
        QVERIFY(first != images.image(1).toImage());
        const auto icon = item(*node).data(0, Qt::DecorationRole).value<QIcon>();
        QCOMPARE(imageOf(icon, QIcon::Normal), first);
        QCOMPARE(imageOf(icon, QIcon::Selected), first);
        form->TreeViewMain->Items().Clear();
    }

    // Indexes before and past the list's pictures name none: the node shows no picture.
    void indexesOfNoPictureShowNone() {
        TTreeNode* node = form->TreeViewMain->Items().AddChild(nullptr, "a");
        for (int index : {-1, form->ImageList->Count()}) {
            node->ImageIndex = node->SelectedIndex = index;
            QVERIFY(item(*node).data(0, Qt::DecorationRole).value<QIcon>().isNull());
        }
        form->TreeViewMain->Items().Clear();
    }
};

VCL_TEST_MAIN(MainFormTest)
#include "mainFormTest.moc"
