/*
 * Checks a JSON form description and turns it into components and property values on a live form.
 * Loading runs in passes over the parsed tree: the form's properties, the creation of the
 * components, their properties, then the tab order. The pass being run leaves the current object
 * and property in `context`, which the value converters read to word their errors. Setters call
 * back into the reader, which looks up names among the components made so far and gathers tab
 * orders for the end. `TForm::Load` feeds it the program's resource and then scales the finished
 * form to the screen.
 */
#include "vcl/formDescription.h"

#include <algorithm>
#include <climits>
#include <string>

#include "vcl/backend.h"
#include "vcl/descriptionReader.h"

namespace vcl::description {

// Takes JSON integers within the range of int only: 240 passes, while 240.0 is a floating-point
// number to the parser and is refused.
int DescriptionReader::integer(const json& value) const {
    // The reader keeps a number without a sign unsigned: read as signed, one of 2^63 or
    // more would wrap round into the range.
    if (!value.is_number_integer() ||
        (value.is_number_unsigned()
             ? value.get<unsigned long long>() > INT_MAX
             : value.get<long long>() < INT_MIN || value.get<long long>() > INT_MAX))
        invalid();
    return value.get<int>();
}

AnsiString DescriptionReader::text(const json& value) const {
    if (!value.is_string())
        invalid();
    return AnsiString(value.get_ref<const std::string&>());
}

// Names may come in any order and may repeat, since each only sets its own bit; an empty list sets
// none.
TFontStyles DescriptionReader::fontStyles(const json& value) const {
    if (!value.is_array())
        invalid();
    // A name's position here is the bit it sets, and `TForm::applyFont` reads the bits by the
    // enumerators, so both orders must agree. ["fsBold", "fsUnderline"] sets bits 0 and 2.
    static constexpr std::string_view names[] = {"fsBold", "fsItalic", "fsUnderline",
                                                 "fsStrikeOut"};
    TFontStyles styles;
    for (const json& style : value) {
        const auto* name = std::find(std::begin(names), std::end(names),
                                     style.is_string() ? style.get<std::string_view>() : "");
        // An element that is not a text ends here too and is shown as JSON: 5 gives "Unknown font
        // style 5".
        if (name == std::end(names))
            fail("sets " + context.property + " of " + context.object + ": Unknown font style " +
                 (style.is_string() ? style.get<std::string>() : style.dump()));
        styles.set(std::size_t(name - names));
    }
    return styles;
}

// The error names the form rather than `context.object`, because handlers are looked up in the
// form's class even when a component's event is being set.
TNotifyEvent DescriptionReader::handler(const json& value) const {
    const AnsiString name = text(value);
    const TPublished::Method* method = published.method(name.c_str());
    if (!method)
        fail("names unknown method " + std::string(name.c_str()) + "(TObject*) of " +
             describe(formName, published.className));
    return method->bind(form);
}

// Only records the wish; the order can be settled once every control has given its number.
void DescriptionReader::tabOrder(TWinControl& control, const json& value) {
    tabOrders.emplace_back(integer(value), &control);
}

// The exception's type matters: `setOne` passes a `DescriptionError` on unchanged but wraps any
// other `Exception` in a text of its own.
void DescriptionReader::fail(const std::string& what) const {
    throw DescriptionError("Form description " + where + " " + what);
}

// Relies on `context`, so it makes sense only while a property is being set.
void DescriptionReader::invalid() const {
    fail("sets " + context.property + " of " + context.object + " to an invalid value");
}

// A key that is present with the value null is an error, not an absent key. The result points into
// `entry` and lives no longer than it.
const json* DescriptionReader::member(const json& entry, const char* key, json::value_t kind,
                                      const char* kindName) const {
    const auto found = entry.find(key);
    if (found == entry.end())
        return nullptr;
    if (found->type() != kind)
        fail(std::string("is damaged: its ") + key + " is not " + kindName + ": " + found->dump());
    return &*found;
}

// Without this check a misspelt key would pass unnoticed, as `member` just reports the right one
// absent. `in` ends the message and says where the key stood.
void DescriptionReader::refuseUnknownKeys(const json& entry,
                                          std::initializer_list<std::string_view> known,
                                          const std::string& in) const {
    for (const auto& [key, value] : entry.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            fail("has unknown key " + key + in);
}

std::string DescriptionReader::name(const json& entry) const {
    const json* name = member(entry, "name", json::value_t::string, "a text");
    return name ? name->get<std::string>() : std::string();
}

void DescriptionReader::applyTabOrder() {
    // The sort is stable so that equal numbers keep the order they were recorded in: A, B and C
    // with 1, 0 and 1 give B, A, C.
    std::stable_sort(tabOrders.begin(), tabOrders.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TWinControl*> controls;
    for (const auto& [order, control] : tabOrders)
        controls.push_back(control);
    form.SetTabOrder(controls);
}

void DescriptionReader::load(std::string_view description) {
    // The `Created` records point to property objects inside this tree, so it must stay unchanged
    // until the last component is set.
    json root;
    try {
        root = json::parse(description);
    } catch (const json::parse_error& error) {
        // nlohmann's text starts with its own code in brackets.
        const std::string text = error.what();
        // Text without "] " is kept whole; adding 2 to npos would wrap round to 1 and cut its
        // first character.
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
    form.Name = formName;

    // The form first: its font is then the one its controls are made with.
    if (const json* properties = member(root, "properties", json::value_t::object, "an object"))
        setEach(describe(formName, className), *properties,
                [&](const std::string& name, const json& value) {
                    return setFrom(formProperties, form, name, value);
                });

    // All components exist before any of them gets its properties, so one may refer to another
    // that comes later in the list.
    if (const json* list = member(root, "components", json::value_t::array, "a list"))
        for (const json& entry : *list)
            createComponent(entry);
    for (const TPublished::Field& field : published.fields)
        if (components.find(field.name) == components.end())
            fail("has no component for the field " + std::string(field.name));
    // Goes by `creationOrder` because the map would give the components sorted by name.
    for (const Created* created : creationOrder)
        if (created->properties)
            setComponentProperties(*created);
    // Has to come last: the property setters are what fill `tabOrders`.
    applyTabOrder();
}

void DescriptionReader::createComponent(const json& entry) {
    if (!entry.is_object())
        fail("has a component that is not an object: " + entry.dump());
    const std::string componentName = name(entry);
    if (componentName.empty())
        fail("has a component without a name");
    refuseUnknownKeys(entry, {"name", "class", "properties"}, " in " + componentName);
    const json* classEntry = member(entry, "class", json::value_t::string, "a text");
    const std::string className = classEntry ? classEntry->get<std::string>() : std::string();
    // Checked before anything is made, so a duplicate never creates a second component, and the
    // `emplace` below always inserts.
    if (components.find(componentName) != components.end())
        fail("has two components named " + componentName);
    const ComponentClass* maker = componentClass(className);
    if (!maker)
        fail("names unknown class " + className + " for " + componentName);

    TComponent* component = maker->create(form);
    component->Name = componentName;
    const json* properties = member(entry, "properties", json::value_t::object, "an object");
    // A std::map does not move its elements when others are added, so the address kept in
    // `creationOrder` stays valid.
    Created& created =
        components
            .emplace(componentName,
                     Created{component, describe(componentName, className), *maker, properties})
            .first->second;
    creationOrder.push_back(&created);
    // A component without a published field is fine and is just not stored; the opposite, a field
    // without a component, is refused in `load`.
    if (const TPublished::Field* field = published.field(componentName);
        field && !field->store(form, component))
        fail("cannot store " + describe(componentName, className) + " in the field of that name");
}

void DescriptionReader::setComponentProperties(const Created& created) {
    auto* control = dynamic_cast<TWinControl*>(created.component);
    setEach(created.described, *created.properties,
            [&](const std::string& name, const json& value) {
                // The class's own table is asked first and wins over the general one for a name in
                // both. If neither knows the name, the false result makes `setOne` report an
                // unknown property.
                return created.componentClass.set(*this, *created.component, name, value) ||
                       (control ? setFrom(controlProperties, *control, name, value)
                                : setFrom(designerProperties, *created.component, name, value));
            });
}

} // namespace vcl::description

// Each call gets a fresh reader, because components, tab orders and context belong to a single
// load.
void loadFormDescription(TForm& form, const TPublished& published, std::string_view description,
                         const AnsiString& where) {
    vcl::description::DescriptionReader(form, published, where).load(description);
}

// Here, beside the reader, rather than with the form: the reader knows the form, which
// knows nothing of the reader.
void TForm::Load(const TPublished& published) {
    const std::string name = published.DescriptionName();
    const std::string_view description = vcl::backend().programResource(name);
    if (description.empty())
        throw Exception("Form description " + name + " not found");
    loadFormDescription(*this, published, description, name);
    const int screenDensity = vcl::backend().screenPixelsPerInch();
    // Scaling follows loading so that it acts on the sizes just set: a form at 96 on a screen of
    // 144 grows by 144/96, and a width of 100 becomes 150. A density of zero or less skips it,
    // which also keeps zero from being the divisor.
    if (PixelsPerInch > 0 && PixelsPerInch != screenDensity) {
        ScaleBy(screenDensity, PixelsPerInch);
        PixelsPerInch = screenDensity;
    }
}
