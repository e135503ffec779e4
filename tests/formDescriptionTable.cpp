// Forms built from descriptions, the same on every platform: what a description may not
// say, a missing one, an image list's strip and pictures, where controls sit and how they
// scale, the box that shows what a click's handler raised, and running with no main form.
#include <doctest/doctest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/formDriver.h"
#include "tests/probeForm.h"
#include "vcl/TApplication.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeNode.h"
#include "vcl/formDescription.h"

namespace {

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // When `from` is not in `text`, find gives npos and replace throws std::out_of_range. So a row
    // whose pattern has gone from the probe's description fails loudly instead of testing an
    // unchanged description. Only the first match changes, which matters for keys that several
    // components have.
    return text.replace(text.find(from), from.size(), to);
}

// A description of the probe whose form has `properties` besides its caption and size.
std::string withFormProperties(const std::string& properties) {
    // The caption is the anchor because its text belongs to the form alone. `properties` is one or
    // more "key": value pairs without a comma at either end, and must not be empty, since the
    // comma put before it would then have nothing behind it.
    return replaced(probe(), R"("Caption": "Probe")", R"("Caption": "Probe", )" + properties);
}

// What loading `description` into a new probe raises; empty when it raises nothing.
std::string refusal(const std::string& description) {
    // Each description gets a form of its own, so what a refused one had already set or made
    // cannot reach the next row.
    TFormProbe form(nullptr);
    try {
        // Only the toolkit's Exception counts as a refusal. Anything else thrown here, such as an
        // exception straight from a JSON parser, leaves this function and fails the test case.
        loadFormDescription(form, TFormProbe::published, description, "PROBE");
    } catch (const Exception& exception) {
        // The text is copied into the returned string before the exception is destroyed.
        return exception.Message.c_str();
    }
    return "";
}

// A probe class the program carries no description for.
class TFormAbsent : public TFormProbe {
public:
    using TFormProbe::TFormProbe;
    // Hides the table inherited from TFormProbe. The class name in it is what the search for a
    // description goes by.
    static const TPublished published;
};

// No fields and no methods are needed: the search by class name fails before any component could
// be stored.
const TPublished TFormAbsent::published{"TFormAbsent", {}, {}};

// The probe as the program carries it made for a screen of 72 pixels per inch, for one it
// does not name, and for one of 0.
const TPublished sparseProbe{
    "TFormSparse",
    {VCL_PUBLISHED_FIELD(TFormProbe, Button), VCL_PUBLISHED_FIELD(TFormProbe, Tree)},
    {}};
// This and the next table copy the fields of `sparseProbe`, so they must stay below it: objects in
// one source file are initialised in the order they are defined.
const TPublished probeOfNoDensity{"TFormNoDensity", sparseProbe.fields, {}};
const TPublished probeOfZeroDensity{"TFormZeroDensity", sparseProbe.fields, {}};

} // namespace

// Each row spoils one thing and gives the part of the message that tells it from the others. The
// faults run from text that is not JSON, through keys, components and names, to values of the
// wrong kind or range and references to things that do not exist.
TEST_CASE("a description is refused, saying why") {
    // In the first row the text is 18 characters long, so the parser meets its end at offset 19.
    // The numbers for Left stand just outside an int on both sides, and at the largest unsigned
    // 64-bit value, which would turn into -1 if it were forced into a signed one.
    const struct {
        std::string row, description, message;
    } rows[] = {
        {"damaged", R"({"name": "Probe", )", "is damaged at offset 19: parse error at line 1"},
        {"empty", "", "is damaged"},
        {"not an object", "[]", "is damaged: it is not an object"},
        {"other class", R"({"class": "TFormOther"})", "describes class TFormOther, not TFormProbe"},
        {"unknown class", probe(goButton, R"(, {"name": "Memo1", "class": "TMemo"})"),
         "names unknown class TMemo for Memo1"},
        {"unknown key", R"({"name": "Probe", "class": "TFormProbe", "component": []})",
         "has unknown key component"},
        {"unknown key of a component",
         probe(goButton, R"(, {"name": "Other", "class": "TOpenDialog", "propertes": {}})"),
         "has unknown key propertes in Other"},
        {"components that are no list",
         R"({"name": "Probe", "class": "TFormProbe", "components": {}})",
         "is damaged: its components is not a list: {}"},
        {"component that is no object", probe(goButton, ", 3"),
         "has a component that is not an object: 3"},
        {"field without its component",
         R"({"name": "Probe", "class": "TFormProbe",
             "components": [{"name": "Tree", "class": "TTreeView"}]})",
         "has no component for the field Button"},
        {"nameless component", probe(goButton, R"(, {"class": "TBitBtn"})"),
         "has a component without a name"},
        {"two of a name", probe(goButton, R"(, {"name": "Tree", "class": "TTreeView"})"),
         "has two components named Tree"},
        {"field of another type",
         R"({"name": "Probe", "class": "TFormProbe",
             "components": [{"name": "Tree", "class": "TBitBtn"}]})",
         "cannot store Tree (TBitBtn) in the field of that name"},
        {"unknown property", probe(R"("Colour": 1)"),
         "sets unknown property Colour of Button (TBitBtn)"},
        {"control place on a non-visual component",
         probe(goButton,
               R"(, {"name": "Other", "class": "TOpenDialog", "properties": {"Width": 3}})"),
         "sets unknown property Width of Other (TOpenDialog)"},
        {"text for a number", probe(R"("Left": "wide")"),
         "sets Left of Button (TBitBtn) to an invalid value"},
        {"place beyond an int", probe(R"("Left": 2147483648)"),
         "sets Left of Button (TBitBtn) to an invalid value"},
        {"place below an int", probe(R"("Left": -2147483649)"),
         "sets Left of Button (TBitBtn) to an invalid value"},
        {"place beyond 64 bits signed", probe(R"("Left": 18446744073709551615)"),
         "sets Left of Button (TBitBtn) to an invalid value"},
        {"fraction for a control's place", probe(R"("Left": 10.5)"),
         "sets Left of Button (TBitBtn) to an invalid value"},
        {"fraction for the form's place", replaced(probe(), R"("Width": 200)", R"("Width": 200.5)"),
         "sets Width of Probe (TFormProbe) to an invalid value"},
        {"fraction for a designer place", replaced(probe(), R"("Left": 9)", R"("Left": 9.5)"),
         "sets Left of List (TImageList) to an invalid value"},
        {"object for a component",
         replaced(probe(), R"("Images": "List")", R"("Images": {"Width": 1})"),
         "sets Images of Tree (TTreeView) to an invalid value"},
        {"component of another class",
         replaced(probe(), R"("Images": "List")", R"("Images": "Button")"),
         "sets Images of Tree (TTreeView) to an invalid value"},
        {"font that is no object", withFormProperties(R"("Font": 3)"),
         "sets Font of Probe (TFormProbe) to an invalid value"},
        {"unknown charset", withFormProperties(R"("Font": {"Charset": "SHIFTJIS_CHARSET"})"),
         "sets Charset of Font (TFont) to an invalid value"},
        {"unknown colour", withFormProperties(R"("Font": {"Color": "clRed"})"),
         "sets Color of Font (TFont) to an invalid value"},
        {"style that is no list", withFormProperties(R"("Font": {"Style": "fsBold"})"),
         "sets Style of Font (TFont) to an invalid value"},
        {"form property after its font",
         withFormProperties(R"("Font": {"Height": -11}, "TextHeight": "tall")"),
         "sets TextHeight of Probe (TFormProbe) to an invalid value"},
        {"unknown font style", withFormProperties(R"("Font": {"Style": ["fsBold", "fsShadow"]})"),
         "sets Style of Font (TFont): Unknown font style fsShadow"},
        {"unknown kind", probe(R"("Kind": "bkBogus")"),
         "sets Kind of Button (TBitBtn) to an invalid value"},
        {"unknown handler", probe(R"("OnClick": "Missing")"),
         "names unknown method Missing(TObject*) of Probe"},
        {"method that is no handler", probe(R"("OnClick": "NotAHandler")"),
         "names unknown method NotAHandler(TObject*) of Probe"},
        {"missing component", replaced(probe(), R"("Images": "List")", R"("Images": "Nowhere")"),
         "refers to missing component Nowhere in Images of Tree (TTreeView)"},
        {"missing image strip", replaced(probe(), "IMAGELIST", "NONE"),
         "sets Bitmap of List (TImageList): Image strip NONE is missing or not a row of 16 x 16 "
         "pictures"},
        {"image strip of a picture and a half", replaced(probe(), "IMAGELIST", "ODDSTRIP"),
         "sets Bitmap of List (TImageList): Image strip ODDSTRIP is missing or not a row of 16 x "
         "16 pictures"},
        {"image strip a pixel too tall", replaced(probe(), "IMAGELIST", "TALLSTRIP"),
         "sets Bitmap of List (TImageList): Image strip TALLSTRIP is missing or not a row of 16 x "
         "16 pictures"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        // Called outside CHECK so that the message can be logged next to the row's name: a failure
        // then shows what was really raised.
        const std::string message = refusal(row.description);
        INFO(message);
        // rfind with position 0 matches only at the very start, so this means "starts with". A
        // description that is accepted gives an empty message and fails here.
        CHECK(message.rfind("Form description PROBE ", 0) == 0);
        // A part is enough, so rows can leave out the rest of a parse error, whose wording is the
        // JSON parser's own.
        CHECK(message.find(row.message) != std::string::npos);
    }
}

// The form's font as the description gives it, which the controls take.
TEST_CASE("the font comes from the description") {
    // A negative Height is the height of the characters in pixels, so -13 is shown as 13 px. The
    // styles are shown in a fixed order, whatever order the description lists them in:
    // "fsUnderline", "fsBold" comes out as "bold underlined".
    const struct {
        std::string row, font, shown;
    } rows[] = {
        {"height and family", R"({"Height": -13, "Name": "No Such Family"})",
         "13 px No Such Family"},
        {"no styles", R"({"Height": -11, "Name": "No Such Family", "Style": []})",
         "11 px No Such Family"},
        {"bold and underlined",
         R"({"Height": -12, "Name": "No Such Family", "Style": ["fsUnderline", "fsBold"]})",
         "12 px No Such Family bold underlined"},
        {"every style",
         R"({"Height": -12, "Name": "No Such Family",
             "Style": ["fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"]})",
         "12 px No Such Family bold italic underlined struck out"},
        {"italic and struck out",
         R"({"Height": -12, "Name": "No Such Family", "Style": ["fsItalic", "fsStrikeOut"]})",
         "12 px No Such Family italic struck out"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        TFormProbe form(nullptr);
        loadFormDescription(form, TFormProbe::published,
                            withFormProperties(R"("Font": )" + row.font), "PROBE");
        // The font was given to the form alone, and neither control has one in the added text.
        // Reading it from two controls of different classes shows that it is handed down to both.
        CHECK(formDriver::font(*form.Button) == row.shown);
        CHECK(formDriver::font(*form.Tree) == row.shown);
    }
}

// The probe's button is made after its tree, and comes first.
TEST_CASE("the Tab order is the description's") {
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published, probe(), "PROBE");
    CHECK(formDriver::firstInTabOrder(form) == form.Button);
}

TEST_CASE("a control its description gives no place sits at the top left") {
    TFormProbe form(nullptr);
    // Left and Top go together, while Width and Height stay, so the size must still be the
    // described 75 x 25. The trailing comma and space are removed too, which keeps the JSON valid.
    loadFormDescription(form, TFormProbe::published,
                        replaced(probe(), R"("Left": 50, "Top": 5, )", ""), "PROBE");
    CHECK(formDriver::place(*form.Button) == "0,0 75x25");
}

// A control inside another keeps its place in its owner as both scale; a half rounds away
// from zero. The windows are there already: each takes its new place, and the font its size.
TEST_CASE("scaling a form scales the controls inside its controls, and the font") {
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published,
                        withFormProperties(R"("Font": {"Height": -12, "Name": "No Such Family"})"),
                        "PROBE");
    auto* inner = new TBitBtn(form.Tree); // the tree destroys it
    // The negative Left tells rounding away from zero from rounding up: -3 times 3 / 2 is -4.5,
    // which must become -5 and not -4.
    inner->SetBounds(-3, 4, 10, 6);
    // Fixes the starting size, so that the 18 px below can only come from ScaleBy: 12 times 3 / 2.
    REQUIRE(formDriver::font(*form.Button) == "12 px No Such Family");
    form.ScaleBy(3, 2);
    CHECK(formDriver::place(*form.Tree) == "2,3 45x60");
    // Position and size are scaled each on its own: 4 to 6, 10 to 15, 6 to 9. Scaling the edges
    // instead would take the right one from 7 to 10.5, rounded to 11, and make the width 16.
    CHECK(formDriver::place(*inner) == "-5,6 15x9");
    CHECK(formDriver::font(*form.Button) == "18 px No Such Family");
}

// Made for 72 pixels per inch, shown on this screen of 96: sizes, places and the font scale
// by 4 / 3; the window stays where it was put.
TEST_CASE("a layout for another screen density is scaled to the screen's") {
    TFormProbe form(nullptr);
    // Load finds the description by the class name in the table it is given, not by the form's C++
    // type. That is how one probe class is loaded from several descriptions.
    form.Load(sparseProbe);
    formDriver::show(form);
    // Once scaled, the form carries the screen's density and no longer the 72 it was made for. A
    // later reader of PixelsPerInch sees what the present sizes stand for.
    CHECK(form.PixelsPerInch == 96);
    CHECK(formDriver::outerPlace(form) == "100,50 200x120");
    // The tree's corner 3,6 times 4 / 3 is 4,8, and a width of 30 becomes 40. All the figures here
    // come out whole, so rounding plays no part in this case.
    CHECK(formDriver::place(*form.Tree) == "4,8 40x60");
    CHECK(formDriver::place(*form.Button) == "60,8 76x24");
    CHECK(formDriver::font(*form.Button) == "12 px No Such Family");
}

// The scale divides the screen's density by the description's, so 0 cannot be used as one. The
// form keeps the 0 it was given, while a form whose description names none reports the screen's
// 96.
TEST_CASE("a layout that names no screen density, or one of 0, is not scaled") {
    const struct {
        std::string row;
        const TPublished& published;
        int pixelsPerInch;
    } rows[] = {
        {"none named", probeOfNoDensity, 96},
        {"0", probeOfZeroDensity, 0},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        TFormProbe form(nullptr);
        form.Load(row.published);
        CHECK(form.PixelsPerInch == row.pixelsPerInch);
        // The place is the described one: scaled by 4 / 3, as in the case before, the corner would
        // be 4,8.
        CHECK(formDriver::place(*form.Tree) == "3,6 100x45");
    }
}

TEST_CASE("once loaded, a control goes where it is put") {
    TFormProbe form(nullptr);
    // Loaded without a density, so no scaling can have a part in the place read below.
    form.Load(probeOfNoDensity);
    form.Button->SetBounds(7, 8, 20, 10);
    CHECK(formDriver::place(*form.Button) == "7,8 20x10");
}

// Not the platform's own step, which may be the main window's.
TEST_CASE("a tree takes the indent its description gives") {
    TFormProbe form(nullptr);
    // The new key goes in beside "TabOrder": 1, which is the tree's: the button comes first in the
    // Tab order and the tree second.
    loadFormDescription(form, TFormProbe::published,
                        replaced(probe(), R"("TabOrder": 1,)", R"("TabOrder": 1, "Indent": 25,)"),
                        "PROBE");
    CHECK(formDriver::indent(*form.Tree) == 25);
}

// A strip given later takes the place of the pictures the list had, and the nodes show the
// new ones. Its pictures are white, each corner of a colour of its own: a picture cut a pixel
// off its place shows another colour in some corner.
TEST_CASE("an image list's pictures are the pieces of its strip, pixel for pixel") {
    // Top left, top right, bottom left, bottom right.
    const unsigned corners[][4] = {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00},
                                   {0x00FFFF, 0x800000, 0x008000, 0x000080}};
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published, probe(), "PROBE");
    // The very list the tree uses, by reference: the strip is changed behind the tree's back, and
    // the tree has to follow without being told by the test.
    TImageList& images = *form.Tree->Images;
    TTreeNode& node = *form.Tree->Items().AddChild(nullptr, "a");
    // Only the picture for the selected state is set. The ordinary one stays at its default, 0,
    // which gives "0/1": ordinary, then selected.
    node.SelectedIndex = 1;
    CHECK(formDriver::pictures(*form.Tree, node) == "0/1");

    images.SetBitmap("CORNERSTRIP");
    // The loop below reads pictures 0 and 1, so it must not start with fewer.
    REQUIRE(images.Count() == 2);
    for (int picture = 0; picture < 2; ++picture)
        for (int corner = 0; corner < 4; ++corner) {
            // The remainder picks the column and the quotient the row. With pictures of 16 x 16,
            // corners 0 to 3 are at 0,0, then 15,0, then 0,15, then 15,15, the order of `corners`.
            const int x = corner % 2 * (TImageList::Width - 1);
            const int y = corner / 2 * (TImageList::Height - 1);
            INFO("picture " << picture << " at " << x << "," << y);
            CHECK(formDriver::colour(images, picture, x, y) == corners[picture][corner]);
        }
    // The nodes hold numbers and not pictures, so the same numbers must now find the new strip's
    // pictures.
    CHECK(formDriver::pictures(*form.Tree, node) == "0/1");
}

TEST_CASE("an image list holds no picture until it is given a strip") {
    TImageList list(nullptr);
    CHECK(list.Count() == 0);
    CHECK(list.Bitmap().IsEmpty());
}

TEST_CASE("an image list keeps its strip when another cannot be had") {
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published, probe(), "PROBE");
    TImageList& list = *form.Tree->Images;
    CHECK(list.Bitmap() == "IMAGELIST");
    CHECK(list.Count() == 2);
    // ODDSTRIP exists but is a picture and a half wide. The list has to find that out before it
    // lets go of its present strip, or name and count would no longer agree with the pictures.
    CHECK_THROWS_AS(list.SetBitmap("ODDSTRIP"), Exception);
    CHECK(list.Bitmap() == "IMAGELIST");
    CHECK(list.Count() == 2);
}

// Made in code, with no place given: on every platform a control starts at the top left
// with no size, and a move keeps its size.
TEST_CASE("a control made in code starts at 0,0 and 0 x 0") {
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published, probe(), "PROBE");
    auto& button = *new TBitBtn(&form); // the form's to destroy
    CHECK(formDriver::place(button) == "0,0 0x0");
    // Only Left is given. Top and the size must stay 0, not fall back to a size the platform would
    // choose for a button.
    button.SetLeft(7);
    CHECK(formDriver::place(button) == "7,0 0x0");
}

// Made in code and shown: the controls that the Tab order leaves out follow it.
TEST_CASE("the controls the Tab order leaves out come after it") {
    TFormProbe form(nullptr);
    form.SetBounds(100, 50, 200, 120);
    auto& tree = *new TTreeView(&form);
    auto& button = *new TBitBtn(&form);
    tree.SetBounds(5, 5, 100, 60);
    button.SetBounds(110, 5, 70, 20);
    // The tree was made first and is left out here, so the order of making would put it first.
    // That the button leads shows the given order wins.
    form.SetTabOrder({&button});
    formDriver::show(form);
    CHECK(formDriver::firstInTabOrder(form) == &button);
    CHECK(formDriver::tabFrom(form, button) == &tree);
}

// Its form shown, a control made later is a window of it as soon as it is told anything.
TEST_CASE("a control made on a shown form joins it when it is first told something") {
    TFormProbe form(nullptr);
    form.SetBounds(100, 50, 200, 120);
    formDriver::show(form);
    auto& button = *new TBitBtn(&form); // the form's to destroy
    // The first call after construction, and so the one that must bring the button's window into
    // the form already on the screen.
    button.SetCaption("Late");
    CHECK(formDriver::firstInTabOrder(form) == &button);
    CHECK(formDriver::caption(button) == "Late");
}

// A form and its controls made in code, told everything before any window is made: each
// window shows what its control was told once it is made, and each change after at once.
TEST_CASE("a window shows what its control was told before it was made, and every change") {
    struct Parts {
        // Must stay first: members are initialised in the order they are declared, and the others
        // need the form as their owner. They are references because the form destroys what it
        // owns, so Parts must not.
        TFormProbe form{nullptr};
        TTreeView& tree = *new TTreeView(&form);
        TBitBtn& button = *new TBitBtn(&form);
        TImageList& images = *new TImageList(&form);
    };
    const auto yesNo = [](bool shown) { return std::string(shown ? "yes" : "no"); };
    // In each row `tell` sets one property, to its first value for 0 and to its second for 1, and
    // `shown` reads it back from the window as text. The two values differ, so a change that is
    // not passed on shows up.
    const struct {
        std::string row;
        std::function<void(Parts&, int told)> tell;
        std::function<std::string(Parts&)> shown;
        std::string first, then;
    } rows[] = {
        {"a form's caption", [](Parts& p, int told) { p.form.SetCaption(told ? "Then" : "First"); },
         [](Parts& p) { return formDriver::caption(p.form); }, "First", "Then"},
        {"a form's place", [](Parts& p, int told) { p.form.SetBounds(100 + told, 50, 200, 120); },
         [](Parts& p) { return formDriver::outerPlace(p.form); }, "100,50 200x120",
         "101,50 200x120"},
        {"a form's font",
         [](Parts& p, int told) {
             // Name and Height are set one after the other, and Changed() announces them together.
             // It has to come last, once both hold their new values.
             p.form.Font()->Name = "No Such Family";
             p.form.Font()->Height = told ? -15 : -13;
             p.form.Font()->Changed();
         },
         [](Parts& p) { return formDriver::font(p.button); }, "13 px No Such Family",
         "15 px No Such Family"},
        {"a form's Tab order",
         [](Parts& p, int told) {
             // The first order is the reverse of the order of making, so it cannot be mistaken for
             // the default.
             p.form.SetTabOrder(told ? std::vector<TWinControl*>{&p.tree, &p.button}
                                     : std::vector<TWinControl*>{&p.button, &p.tree});
         },
         [](Parts& p) {
             return std::string(formDriver::firstInTabOrder(p.form) == &p.tree ? "tree" : "button");
         },
         "button", "tree"},
        {"a control's place", [](Parts& p, int told) { p.button.SetBounds(5, 6, 70 + told, 20); },
         [](Parts& p) { return formDriver::place(p.button); }, "5,6 70x20", "5,6 71x20"},
        {"a control's name for screen readers",
         [](Parts& p, int told) { p.tree.SetAccessibleName(told ? "Then" : "First"); },
         [](Parts& p) { return formDriver::accessibleName(p.tree); }, "First", "Then"},
        {"a button's caption",
         [](Parts& p, int told) { p.button.SetCaption(told ? "Then" : "First"); },
         [](Parts& p) { return formDriver::caption(p.button); }, "First", "Then"},
        {"a button's glyph",
         [](Parts& p, int told) { p.button.SetKind(told ? bkCustom : bkRetry); },
         [&](Parts& p) { return yesNo(formDriver::hasGlyph(p.button)); }, "yes", "no"},
        {"a tree's indent", [](Parts& p, int told) { p.tree.SetIndent(told ? 31 : 25); },
         [](Parts& p) { return std::to_string(formDriver::indent(p.tree)); }, "25", "31"},
        {"a tree's images",
         [](Parts& p, int told) { p.tree.SetImages(told ? nullptr : &p.images); },
         [&](Parts& p) { return yesNo(formDriver::showsImagesOf(p.tree, p.images)); }, "yes", "no"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        // New for each row, since a row needs a form without any window at its start.
        Parts parts;
        // Set up for every row, though only some need it: the row about the tree's images needs a
        // list with pictures in it.
        parts.images.SetBitmap("IMAGELIST");
        parts.button.SetBounds(5, 6, 70, 20);
        parts.tree.SetBounds(80, 6, 100, 60);
        row.tell(parts, 0);
        // Guards the meaning of the next check: had a setter made the window already, the first
        // value would have reached it directly, and nothing would show that it was kept until
        // then.
        REQUIRE(!parts.form.HandleAllocated());
        CHECK(row.shown(parts) == row.first);
        // The window exists by now, so this takes the other path: the change has to go straight to
        // it.
        row.tell(parts, 1);
        CHECK(row.shown(parts) == row.then);
    }
}

TEST_CASE("a missing description is reported") {
    TFormAbsent form(nullptr);
    std::string message;
    try {
        form.Load(TFormAbsent::published);
    } catch (const Exception& exception) {
        message = exception.Message.c_str();
    }
    // The name searched for is the class name in capitals. Had Load raised nothing, the message
    // would still be empty and this would fail.
    CHECK(message == "Form description TFORMABSENT not found");
}

TEST_CASE("what a click's handler raises is shown, and the window goes on") {
    // Characters of two and of three bytes in UTF-8, from scripts that no single Western code page
    // covers, so a conversion through the system's code page would spoil some of them.
    const std::string outsideAscii = "Größe 20 €, 日本";
    const struct {
        std::string row;
        TFormProbe::Failure failure;
        std::string thrown, shown;
    } rows[] = {
        {"Exception, as plain text", TFormProbe::Failure::exception,
         "<b>not bold</b> in &lt;here&gt;", "<b>not bold</b> in &lt;here&gt;"},
        {"std::exception, as plain text", TFormProbe::Failure::standard, "<i>standard</i>",
         "<i>standard</i>"},
        {"Exception outside ASCII", TFormProbe::Failure::exception, outsideAscii, outsideAscii},
        {"std::exception outside ASCII", TFormProbe::Failure::standard, outsideAscii, outsideAscii},
        {"std::exception without a message", TFormProbe::Failure::nullMessage, "", ""},
        {"no std::exception", TFormProbe::Failure::other, "", "Unknown exception"},
    };
    Application->SetTitle("Probe title");
    TFormProbe form(nullptr);
    loadFormDescription(form, TFormProbe::published, probe(), "PROBE");
    // One form serves all the rows, so each row also shows that the window survived the failures
    // before it.
    formDriver::show(form);
    for (const auto& row : rows) {
        INFO(row.row);
        form.clicks = 0;
        form.failure = row.failure;
        form.message = row.thrown;
        // The second click matters most: it reaches the handler only if the first failure left the
        // window and its button working.
        for (int click = 0; click < 2; ++click) {
            const std::vector<std::string> boxes = formDriver::click(*form.Button);
            // Has to stop the test when there is no box, since front() on an empty vector is
            // undefined. It also refuses a second box for the same failure.
            REQUIRE(boxes.size() == 1);
            CHECK(boxes.front() == "error box, modal, Probe title: " + row.shown);
        }
        CHECK(form.clicks == 2);
        CHECK(formDriver::isShown(form));
    }
}

// With no main form there is no window to run: the application returns at once.
TEST_CASE("an application without a main form returns from Run at once") {
    // Checked first because Run with a main form would wait for its window to close and hang the
    // tests. Coming back from Run is itself the result, so nothing is checked after it.
    REQUIRE(Application->MainForm() == nullptr);
    Application->Run();
}
