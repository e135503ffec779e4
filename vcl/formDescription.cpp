#include "vcl/formDescription.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vcl/Exception.h"
#include "vcl/TBitBtn.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TOpenDialog.h"
#include "vcl/TPublished.h"
#include "vcl/TTreeView.h"
#include "vcl/TWinControl.h"

namespace {

using json = nlohmann::json;

class Loader;

// The properties of class C by name, each setting itself from a description's value.
template <class C>
using Properties = std::map<std::string_view, void (*)(Loader&, C&, const json&), std::less<>>;

// A component class a description can name: how to make one, and its own properties beside
// those of its kind.
struct ComponentClass {
    TComponent* (*create)(TForm& owner);
    // Sets property `name` of `component` if the class has it; false otherwise.
    bool (*set)(Loader& loader, TComponent& component, std::string_view name, const json& value);
};

// A fault of the description itself, worded in full; anything else a component raises while
// a value is set is its refusal of that value.
class DescriptionError : public Exception {
public:
    using Exception::Exception;
};

class Loader {
public:
    Loader(TForm& form, const TPublished& published, const AnsiString& where)
        : form(form), published(published), where(where.c_str()) {}

    void load(std::string_view description);

    // The values of the property being set, as the property takes them; each fails naming
    // that property.
    int integer(const json& value) const {
        // The reader keeps a number without a sign unsigned: read as signed, one of 2^63 or
        // more would wrap round into the range.
        if (!value.is_number_integer() ||
            (value.is_number_unsigned()
                 ? value.get<unsigned long long>() > INT_MAX
                 : value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX))
            invalid();
        return value.get<int>();
    }

    AnsiString text(const json& value) const {
        if (!value.is_string())
            invalid();
        return AnsiString(value.get_ref<const std::string&>());
    }

    template <class Enum>
    Enum choice(const json& value,
                std::initializer_list<std::pair<std::string_view, Enum>> names) const {
        if (value.is_string())
            for (const auto& [name, choice] : names)
                if (value.get_ref<const std::string&>() == name)
                    return choice;
        invalid();
    }

    TFontStyles fontStyles(const json& value) const {
        if (!value.is_array())
            invalid();
        static constexpr std::string_view names[] = {"fsBold", "fsItalic", "fsUnderline",
                                                     "fsStrikeOut"};
        TFontStyles styles;
        for (const json& style : value) {
            const auto* name = std::find(std::begin(names), std::end(names),
                                         style.is_string() ? style.get<std::string_view>() : "");
            if (name == std::end(names))
                fail("sets " + context.property + " of " + context.object +
                     ": Unknown font style " +
                     (style.is_string() ? style.get<std::string>() : style.dump()));
            styles.set(std::size_t(name - names));
        }
        return styles;
    }

    template <class Component> Component* component(const json& value) const {
        const AnsiString name = text(value);
        const auto found = components.find(name.c_str());
        if (found == components.end())
            fail("refers to missing component " + std::string(name.c_str()) + " in " +
                 context.property + " of " + context.object);
        auto* typed = dynamic_cast<Component*>(found->second.component);
        if (!typed)
            invalid();
        return typed;
    }

    TNotifyEvent handler(const json& value) const {
        const AnsiString name = text(value);
        const TPublished::Method* method = published.method(name.c_str());
        if (!method)
            fail("names unknown method " + std::string(name.c_str()) + "(TObject*) of " +
                 describe(formName, published.className));
        return method->bind(form);
    }

    // Sets the properties of `inner`, the object that the property being set holds.
    template <class C>
    void object(C& inner, const char* className, const Properties<C>& properties,
                const json& value) {
        if (!value.is_object())
            invalid();
        const Context outer = context;
        setEach(describe(context.property, className), value,
                [&](const std::string& name, const json& inside) {
                    return setFrom(properties, inner, name, inside);
                });
        context = outer;
    }

    void tabOrder(TWinControl& control, const json& value) {
        tabOrders.emplace_back(integer(value), &control);
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw DescriptionError("Form description " + where + " " + what);
    }

    [[noreturn]] void invalid() const {
        fail("sets " + context.property + " of " + context.object + " to an invalid value");
    }

private:
    struct Created {
        TComponent* component;
        // As "Name (TClass)".
        std::string described;
        const ComponentClass& componentClass;
        const json* properties;
    };
    // What is being set: the object, as "Name (TClass)", and its property.
    struct Context {
        std::string object;
        std::string property;
    };

    static std::string describe(const std::string& name, const std::string& className) {
        return name + " (" + className + ")";
    }

    // The value of `key` in `entry`, or null; refuses keys other than those listed and
    // values of another JSON type than `kind`.
    const json* member(const json& entry, const char* key, json::value_t kind,
                       const char* kindName) const {
        const auto found = entry.find(key);
        if (found == entry.end())
            return nullptr;
        if (found->type() != kind)
            fail(std::string("is damaged: its ") + key + " is not " + kindName + ": " +
                 found->dump());
        return &*found;
    }

    void refuseUnknownKeys(const json& entry, std::initializer_list<std::string_view> known,
                           const std::string& in) const {
        for (const auto& [key, value] : entry.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail("has unknown key " + key + in);
    }

    std::string name(const json& entry) const {
        const json* name = member(entry, "name", json::value_t::string, "a text");
        return name ? name->get<std::string>() : std::string();
    }

    void createComponent(const json& entry);

    template <class C>
    bool setFrom(const Properties<C>& properties, C& object, std::string_view name,
                 const json& value) {
        const auto setter = properties.find(name);
        if (setter == properties.end())
            return false;
        setter->second(*this, object, value);
        return true;
    }

    // Sets each of `values` on the object `described`, through `set`, which is false for a
    // property the object does not have.
    template <class Set> void setEach(const std::string& described, const json& values, Set set) {
        context.object = described;
        for (const auto& [name, value] : values.items()) {
            context.property = name;
            bool known;
            try {
                known = set(name, value);
            } catch (const DescriptionError&) {
                throw;
            } catch (const Exception& refusal) {
                fail("sets " + name + " of " + described + ": " + refusal.Message.c_str());
            }
            if (!known)
                fail("sets unknown property " + name + " of " + described);
        }
    }

    // A component takes the properties of its class and of its kind: a control its place,
    // size, tab order and accessible name, any other component its place in the designer.
    void setComponentProperties(const Created& created);

    void applyTabOrder() {
        std::stable_sort(tabOrders.begin(), tabOrders.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<TWinControl*> controls;
        for (const auto& [order, control] : tabOrders)
            controls.push_back(control);
        form.SetTabOrder(controls);
    }

    TForm& form;
    const TPublished& published;
    const std::string where;
    std::string formName;
    Context context;
    std::map<std::string, Created, std::less<>> components;
    std::vector<Created*> creationOrder;
    std::vector<std::pair<int, TWinControl*>> tabOrders;
};

// The property tables of the layer's classes.

const Properties<TFont> fontProperties{
    {"Charset",
     [](Loader& l, TFont& f, const json& v) {
         f.Charset = l.choice(v, {std::pair{std::string_view("DEFAULT_CHARSET"), DEFAULT_CHARSET}});
     }},
    {"Color",
     [](Loader& l, TFont& f, const json& v) {
         f.Color = l.choice(v, {std::pair{std::string_view("clWindowText"), clWindowText}});
     }},
    {"Height", [](Loader& l, TFont& f, const json& v) { f.Height = l.integer(v); }},
    {"Name", [](Loader& l, TFont& f, const json& v) { f.Name = l.text(v); }},
    {"Style", [](Loader& l, TFont& f, const json& v) { f.Style = l.fontStyles(v); }},
};

const Properties<TForm> formProperties{
    {"Left", [](Loader& l, TForm& f, const json& v) { f.SetLeft(l.integer(v)); }},
    {"Top", [](Loader& l, TForm& f, const json& v) { f.SetTop(l.integer(v)); }},
    {"Width", [](Loader& l, TForm& f, const json& v) { f.SetWidth(l.integer(v)); }},
    {"Height", [](Loader& l, TForm& f, const json& v) { f.SetHeight(l.integer(v)); }},
    {"Caption", [](Loader& l, TForm& f, const json& v) { f.SetCaption(l.text(v)); }},
    {"Font",
     [](Loader& l, TForm& f, const json& v) {
         l.object(*f.Font(), "TFont", fontProperties, v);
         f.Font()->Changed();
     }},
    {"PixelsPerInch", [](Loader& l, TForm& f, const json& v) { f.PixelsPerInch = l.integer(v); }},
    {"TextHeight", [](Loader& l, TForm& f, const json& v) { f.TextHeight = l.integer(v); }},
};

const Properties<TWinControl> controlProperties{
    {"Left", [](Loader& l, TWinControl& c, const json& v) { c.SetLeft(l.integer(v)); }},
    {"Top", [](Loader& l, TWinControl& c, const json& v) { c.SetTop(l.integer(v)); }},
    {"Width", [](Loader& l, TWinControl& c, const json& v) { c.SetWidth(l.integer(v)); }},
    {"Height", [](Loader& l, TWinControl& c, const json& v) { c.SetHeight(l.integer(v)); }},
    {"TabOrder", [](Loader& l, TWinControl& c, const json& v) { l.tabOrder(c, v); }},
    {"accessibleName",
     [](Loader& l, TWinControl& c, const json& v) { c.SetAccessibleName(l.text(v)); }},
};

// Left and Top of a component that is no control: its place in the designer, which does
// nothing at run time.
const Properties<TComponent> designerProperties{
    {"Left", [](Loader& l, TComponent&, const json& v) { l.integer(v); }},
    {"Top", [](Loader& l, TComponent&, const json& v) { l.integer(v); }},
};

const Properties<TTreeView> treeViewProperties{
    {"Indent", [](Loader& l, TTreeView& t, const json& v) { t.SetIndent(l.integer(v)); }},
    {"Images",
     [](Loader& l, TTreeView& t, const json& v) { t.SetImages(l.component<TImageList>(v)); }},
};

const Properties<TBitBtn> bitBtnProperties{
    {"Caption", [](Loader& l, TBitBtn& b, const json& v) { b.SetCaption(l.text(v)); }},
    {"Kind",
     [](Loader& l, TBitBtn& b, const json& v) {
         b.SetKind(l.choice(v, {std::pair{std::string_view("bkCustom"), bkCustom},
                                std::pair{std::string_view("bkRetry"), bkRetry}}));
     }},
    {"OnClick", [](Loader& l, TBitBtn& b, const json& v) { b.OnClick = l.handler(v); }},
};

const Properties<TImageList> imageListProperties{
    {"Bitmap", [](Loader& l, TImageList& i, const json& v) { i.SetBitmap(l.text(v)); }},
};

const Properties<TOpenDialog> openDialogProperties{};

template <class C, const Properties<C>& properties> constexpr ComponentClass componentClass() {
    return {[](TForm& owner) -> TComponent* { return new C(&owner); },
            [](Loader& loader, TComponent& component, std::string_view name, const json& value) {
                const auto setter = properties.find(name);
                if (setter == properties.end())
                    return false;
                setter->second(loader, static_cast<C&>(component), value);
                return true;
            }};
}

const std::map<std::string, ComponentClass, std::less<>> componentClasses{
    {"TBitBtn", componentClass<TBitBtn, bitBtnProperties>()},
    {"TImageList", componentClass<TImageList, imageListProperties>()},
    {"TOpenDialog", componentClass<TOpenDialog, openDialogProperties>()},
    {"TTreeView", componentClass<TTreeView, treeViewProperties>()},
};

void Loader::load(std::string_view description) {
    json root;
    try {
        root = json::parse(description);
    } catch (const json::parse_error& error) {
        // nlohmann's text starts with its own code in brackets.
        const std::string text = error.what();
        fail("is damaged at offset " + std::to_string(error.byte) + ": " +
             text.substr(text.find("] ") == std::string::npos ? 0 : text.find("] ") + 2));
    }
    if (!root.is_object())
        fail("is damaged: it is not an object");
    refuseUnknownKeys(root, {"name", "class", "properties", "components"}, "");
    const json* formClass = member(root, "class", json::value_t::string, "a text");
    const std::string className = formClass ? formClass->get<std::string>() : std::string();
    if (className != published.className)
        fail("describes class " + className + ", not " + published.className);
    formName = name(root);
    SetComponentName(form, formName);

    // The form first: its font is then the one its controls are made with.
    if (const json* properties = member(root, "properties", json::value_t::object, "an object"))
        setEach(describe(formName, className), *properties,
                [&](const std::string& name, const json& value) {
                    return setFrom(formProperties, form, name, value);
                });

    if (const json* list = member(root, "components", json::value_t::array, "a list"))
        for (const json& entry : *list)
            createComponent(entry);
    for (const TPublished::Field& field : published.fields)
        if (components.find(field.name) == components.end())
            fail("has no component for the field " + std::string(field.name));
    for (const Created* created : creationOrder)
        if (created->properties)
            setComponentProperties(*created);
    applyTabOrder();
}

void Loader::createComponent(const json& entry) {
    if (!entry.is_object())
        fail("has a component that is not an object: " + entry.dump());
    const std::string componentName = name(entry);
    if (componentName.empty())
        fail("has a component without a name");
    refuseUnknownKeys(entry, {"name", "class", "properties"}, " in " + componentName);
    const json* classEntry = member(entry, "class", json::value_t::string, "a text");
    const std::string className = classEntry ? classEntry->get<std::string>() : std::string();
    if (components.find(componentName) != components.end())
        fail("has two components named " + componentName);
    const auto maker = componentClasses.find(className);
    if (maker == componentClasses.end())
        fail("names unknown class " + className + " for " + componentName);

    TComponent* component = maker->second.create(form);
    SetComponentName(*component, componentName);
    const json* properties = member(entry, "properties", json::value_t::object, "an object");
    Created& created =
        components
            .emplace(componentName, Created{component, describe(componentName, className),
                                            maker->second, properties})
            .first->second;
    creationOrder.push_back(&created);
    if (const TPublished::Field* field = published.field(componentName);
        field && !field->store(form, component))
        fail("cannot store " + describe(componentName, className) + " in the field of that name");
}

void Loader::setComponentProperties(const Created& created) {
    auto* control = dynamic_cast<TWinControl*>(created.component);
    setEach(created.described, *created.properties,
            [&](const std::string& name, const json& value) {
                return created.componentClass.set(*this, *created.component, name, value) ||
                       (control ? setFrom(controlProperties, *control, name, value)
                                : setFrom(designerProperties, *created.component, name, value));
            });
}

} // namespace

void loadFormDescription(TForm& form, const TPublished& published, std::string_view description,
                         const AnsiString& where) {
    Loader(form, published, where).load(description);
}
