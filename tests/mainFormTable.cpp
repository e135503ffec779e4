// The program's main window as its description builds it, the same on every platform.
#include <doctest/doctest.h>

#include "tests/formDriver.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/TTreeNode.h"

TEST_CASE("the main window is built as its description says") {
    Application->Initialize();
    Application->CreateForm<TFormMain>(&FormMain);
    TFormMain& form = *FormMain;
    formDriver::show(form);

    CHECK(formDriver::caption(form) == "FormMain");
    CHECK(formDriver::outerPlace(form) == "187,110 326x279");
    CHECK(form.parser == nullptr);

    TTreeView& tree = *form.TreeViewMain;
    CHECK(formDriver::place(tree) == "6,6 229x235");
    CHECK(formDriver::accessibleName(tree) == "Element tree");
    CHECK(formDriver::indent(tree) == 19);
    CHECK(formDriver::showsImagesOf(tree, *form.ImageList));
    CHECK(form.ImageList->Count() == 2);

    TBitBtn& button = *form.BitBtnGo;
    CHECK(formDriver::place(button) == "240,48 75x25");
    CHECK(formDriver::caption(button) == "Parse file");
    CHECK(formDriver::hasGlyph(button));

    // The controls take the form's font.
    CHECK(formDriver::font(tree) == "11 px MS Sans Serif");
    CHECK(formDriver::font(button) == "11 px MS Sans Serif");

    CHECK(formDriver::firstInTabOrder(form) == &tree);
    CHECK(formDriver::tabFrom(form, tree) == &button);
    CHECK(formDriver::tabFrom(form, button) == &tree);

    // A node shows picture 0 of the tree's images until its indexes name others.
    TTreeNode& node = *tree.Items().AddChild(nullptr, "a");
    CHECK(formDriver::pictures(tree, node) == "0/0");
    node.ImageIndex = 1;
    CHECK(formDriver::pictures(tree, node) == "1/0");
    node.ImageIndex = 0;
    node.SelectedIndex = 1;
    CHECK(formDriver::pictures(tree, node) == "0/1");
    node.SelectedIndex = 0;
    CHECK(formDriver::pictures(tree, node) == "0/0");

    // F2 edits the selected node's label, and Enter keeps what was typed.
    TTreeNode& child = *tree.Items().AddChild(&node, "b");
    formDriver::renameWithF2(tree, child, "renamed");
    CHECK(formDriver::label(tree, child) == "renamed");
    CHECK(formDriver::label(tree, node) == "a");
    tree.Items().Clear();
}
