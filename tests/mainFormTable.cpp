// The program's main window as its description builds it, the same on every platform.
#include <doctest/doctest.h>

#include "tests/formDriver.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"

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

    CHECK(formDriver::tabFrom(form, tree) == &button);
    CHECK(formDriver::tabFrom(form, button) == &tree);
}
