// The main window on the Qt backend: what it owns, its glyph, keys, resizing, deep trees,
// label editing and the nodes' pictures.
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <tuple>

#include "tests/fileDialogDriver.h"
#include "tests/vclTestMain.h"
#include "ui/zandrelExample.h"
#include "vcl/TTreeNode.h"

namespace {

// Renders at the image list's own size, so that the result can be compared pixel by pixel with a
// picture of the list.
QImage imageOf(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(TImageList::Width, TImageList::Height, mode).toImage();
}

// The label editor of `tree`, from the moment it opens until it is gone.
QLineEdit* editor(TTreeView& tree) {
    return tree.viewport()->findChild<QLineEdit*>();
}

// A person's double-click: a click, then a press that the platform reports as a double-click.
void doubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

// Whether the start of `node`'s row, its picture, lies inside the tree's view.
bool inView(TTreeView& tree, QTreeWidgetItem* node) {
    const int left = tree.visualItemRect(node).left();
    return left >= 0 && left < tree.viewport()->width();
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT

    TFormMain* form = nullptr;

private slots:
    void initTestCase() {
        Application->CreateForm<TFormMain>(&FormMain);
        form = FormMain;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void components() {
        QCOMPARE(form->TreeViewMain->objectName(), QStringLiteral("TreeViewMain"));
        QCOMPARE(form->ImageList->objectName(), QStringLiteral("ImageList"));
        QCOMPARE(form->BitBtnGo->objectName(), QStringLiteral("BitBtnGo"));
        QCOMPARE(form->OpenDialogMain->objectName(), QStringLiteral("OpenDialogMain"));
        for (QObject* component : std::initializer_list<QObject*>{
                 form->TreeViewMain, form->ImageList, form->BitBtnGo, form->OpenDialogMain})
            QCOMPARE(component->parent(), form);

        // The glyph at both of its sizes; the button takes no Enter.
        const QIcon glyph = form->BitBtnGo->icon();
        QCOMPARE(imageOf(glyph, QIcon::Normal),
                 QImage(QStringLiteral(":/glyphs/retry-16.png"))
                     .convertToFormat(imageOf(glyph, QIcon::Normal).format()));
        QCOMPARE(glyph.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
        QVERIFY(!form->BitBtnGo->isDefault());
        QVERIFY(!form->BitBtnGo->autoDefault());
    }

    void shiftTabGoesBack() {
        form->TreeViewMain->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->BitBtnGo);
    }

    void keys_data() {
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("commands");
        // Three keys on each of two controls make six rows that expect no dialog; Space on the
        // button is the seventh and the only one that expects one. Return is the main key, Enter
        // the one on the keypad.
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
        QWidget* target = onButton ? static_cast<QWidget*>(form->BitBtnGo) : form->TreeViewMain;
        target->setFocus();
        FileDialogDriver dialogs; // cancels
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(dialogs.shown, commands);
        QVERIFY(form->isVisible());
    }

    void resizingMovesNothing() {
        form->resize(700, 500);
        QCOMPARE(form->TreeViewMain->geometry(), QRect(6, 6, 229, 235));
        QCOMPARE(form->BitBtnGo->geometry(), QRect(240, 48, 75, 25));
        form->showMaximized();
        QCOMPARE(form->TreeViewMain->geometry(), QRect(6, 6, 229, 235));
        QCOMPARE(form->BitBtnGo->geometry(), QRect(240, 48, 75, 25));
        form->showNormal();
    }

    // From about the tenth level the rows are wider than the tree: it scrolls sideways, by
    // the scroll bar, the horizontal wheel and the keyboard.
    void deepNodesScrollIntoView() {
        TTreeView& tree = *form->TreeViewMain;
        TTreeNode* deepest = nullptr;
        for (int depth = 0; depth < 30; ++depth)
            deepest = tree.Items().AddChild(deepest, "level");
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
        // Down to the deepest node with the keyboard.
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_End);
        QCOMPARE(tree.currentItem(), deepest);
        QVERIFY(inView(tree, deepest));

        sideways.setValue(0);
        const QPoint middle = tree.viewport()->rect().center();
        QWheelEvent wheel(middle, tree.viewport()->mapToGlobal(middle), {}, {-120, 0}, Qt::NoButton,
                          {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tree.viewport(), &wheel);
        QVERIFY(sideways.value() > 0);
        tree.Items().Clear();
    }

    // A double-click opens and closes a node; F2 edits its label, which Enter keeps and Esc
    // drops.
    void doubleClickTogglesAndLabelsAreEditedThePlatformsWay() {
        TTreeView& tree = *form->TreeViewMain;
        TTreeNode* a = tree.Items().AddChild(nullptr, "a");
        tree.Items().AddChild(a, "b");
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
        }
        tree.Items().Clear();
    }

    void nodesShowTheFirstImage() {
        TTreeNode* node = form->TreeViewMain->Items().AddChild(nullptr, "a");
        const QImage first = form->ImageList->Image(0).toImage();
        QVERIFY(first != form->ImageList->Image(1).toImage());
        const auto icon = node->data(0, Qt::DecorationRole).value<QIcon>();
        QCOMPARE(imageOf(icon, QIcon::Normal), first);
        QCOMPARE(imageOf(icon, QIcon::Selected), first);
        form->TreeViewMain->Items().Clear();

        // A node in a tree that is no TTreeView has no pictures to show.
        QTreeWidget plain;
        auto* stray = new TTreeNode("stray");
        plain.addTopLevelItem(stray);
        QVERIFY(!stray->data(0, Qt::DecorationRole).isValid());
    }
};

VCL_TEST_MAIN(MainFormTest)
#include "mainFormTest.moc"
