// The tables of the classes a form description can name: their properties, each set from a
// description's value, and how to make a component of each.
#include "vcl/descriptionReader.h"

#include "vcl/TBitBtn.h"
#include "vcl/TImageList.h"
#include "vcl/TOpenDialog.h"
#include "vcl/TTreeView.h"

namespace vcl::description {

namespace {

// None of these setters announces a change: the form's Font entry calls Changed after the whole
// object has been read.
const Properties<TFont> fontProperties{
    {"Charset",
     [](DescriptionReader& l, TFont& f, const json& v) {
         // The pair's second type decides what choice returns: TFontCharset for the layer's own
         // constant, int where the platform's headers define the name as a macro, converted on
         // assignment.
         f.Charset = l.choice(v, {std::pair{std::string_view("DEFAULT_CHARSET"), DEFAULT_CHARSET}});
     }},
    {"Color",
     [](DescriptionReader& l, TFont& f, const json& v) {
         f.Color = l.choice(v, {std::pair{std::string_view("clWindowText"), clWindowText}});
     }},
    {"Height", [](DescriptionReader& l, TFont& f, const json& v) { f.Height = l.integer(v); }},
    {"Name", [](DescriptionReader& l, TFont& f, const json& v) { f.Name = l.text(v); }},
    {"Style", [](DescriptionReader& l, TFont& f, const json& v) { f.Style = l.fontStyles(v); }},
};

} // namespace

// The form has this table alone, with no fall-back to controlProperties, so TabOrder on a form is
// refused as unknown. PixelsPerInch is only recorded here; TForm::Load scales once everything has
// been set.
const Properties<TForm> formProperties{
    {"Left", [](DescriptionReader& l, TForm& f, const json& v) { f.SetLeft(l.integer(v)); }},
    {"Top", [](DescriptionReader& l, TForm& f, const json& v) { f.SetTop(l.integer(v)); }},
    {"Width", [](DescriptionReader& l, TForm& f, const json& v) { f.SetWidth(l.integer(v)); }},
    {"Height", [](DescriptionReader& l, TForm& f, const json& v) { f.SetHeight(l.integer(v)); }},
    {"Caption", [](DescriptionReader& l, TForm& f, const json& v) { f.SetCaption(l.text(v)); }},
    {"Font",
     [](DescriptionReader& l, TForm& f, const json& v) {
         l.object(*f.Font(), "TFont", fontProperties, v);
         // Called once after the nested object, so a font with Height, Name and Style reaches the
         // form in one change instead of three.
         f.Font()->Changed();
     }},
    {"PixelsPerInch",
     [](DescriptionReader& l, TForm& f, const json& v) { f.PixelsPerInch = l.integer(v); }},
    {"TextHeight",
     [](DescriptionReader& l, TForm& f, const json& v) { f.TextHeight = l.integer(v); }},
};

// Consulted only when the control class's own table lacks the name. Each of the four place setters
// replaces one number and keeps the other three.
const Properties<TWinControl> controlProperties{
    {"Left", [](DescriptionReader& l, TWinControl& c, const json& v) { c.SetLeft(l.integer(v)); }},
    {"Top", [](DescriptionReader& l, TWinControl& c, const json& v) { c.SetTop(l.integer(v)); }},
    {"Width",
     [](DescriptionReader& l, TWinControl& c, const json& v) { c.SetWidth(l.integer(v)); }},
    {"Height",
     [](DescriptionReader& l, TWinControl& c, const json& v) { c.SetHeight(l.integer(v)); }},
    {"TabOrder", [](DescriptionReader& l, TWinControl& c, const json& v) { l.tabOrder(c, v); }},
    {"accessibleName",
     [](DescriptionReader& l, TWinControl& c, const json& v) { c.SetAccessibleName(l.text(v)); }},
};

// Left and Top of a component that is no control: its place in the designer, which does
// nothing at run time.
const Properties<TComponent> designerProperties{
    {"Left", [](DescriptionReader& l, TComponent&, const json& v) { l.integer(v); }},
    {"Top", [](DescriptionReader& l, TComponent&, const json& v) { l.integer(v); }},
};

namespace {

// Images names another component, which can be found because load creates all components before it
// sets the properties of any.
const Properties<TTreeView> treeViewProperties{
    {"Indent",
     [](DescriptionReader& l, TTreeView& t, const json& v) { t.SetIndent(l.integer(v)); }},
    {"Images", [](DescriptionReader& l, TTreeView& t,
                  const json& v) { t.SetImages(l.component<TImageList>(v)); }},
};

const Properties<TBitBtn> bitBtnProperties{
    {"Caption", [](DescriptionReader& l, TBitBtn& b, const json& v) { b.SetCaption(l.text(v)); }},
    {"Kind",
     [](DescriptionReader& l, TBitBtn& b, const json& v) {
         b.SetKind(l.choice(v, {std::pair{std::string_view("bkCustom"), bkCustom},
                                std::pair{std::string_view("bkRetry"), bkRetry}}));
     }},
    {"OnClick", [](DescriptionReader& l, TBitBtn& b, const json& v) { b.OnClick = l.handler(v); }},
};

const Properties<TImageList> imageListProperties{
    {"Bitmap", [](DescriptionReader& l, TImageList& i, const json& v) { i.SetBitmap(l.text(v)); }},
};

// With no properties of its own, the dialog accepts only Left and Top, from designerProperties.
const Properties<TOpenDialog> openDialogProperties{};

// Ties a class to its table at compile time; the lambdas capture nothing, so they convert to the
// plain function pointers of ComponentClass.
template <class C, const Properties<C>& properties> constexpr ComponentClass makeClass() {
    return {[](TForm& owner) -> TComponent* { return new C(&owner); },
            [](DescriptionReader& reader, TComponent& component, std::string_view name,
               const json& value) {
                // The static_cast holds only for a component made by the same entry's create;
                // Created keeps the two together.
                return reader.setFrom(properties, static_cast<C&>(component), name, value);
            }};
}

// A further class needs its property table above and an entry here under the name descriptions
// use, matched with its case.
const std::map<std::string, ComponentClass, std::less<>> componentClasses{
    {"TBitBtn", makeClass<TBitBtn, bitBtnProperties>()},
    {"TImageList", makeClass<TImageList, imageListProperties>()},
    {"TOpenDialog", makeClass<TOpenDialog, openDialogProperties>()},
    {"TTreeView", makeClass<TTreeView, treeViewProperties>()},
};

} // namespace

// The map is const, so the pointer stays good while the program runs, and Created relies on that
// by keeping a reference to the entry.
const ComponentClass* componentClass(std::string_view className) {
    const auto found = componentClasses.find(className);
    return found == componentClasses.end() ? nullptr : &found->second;
}

} // namespace vcl::description
