#pragma once

// The form description reader's own parts, shared by the reader and the tables of the
// classes it knows; nothing outside the layer sees them.
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Exception.h"
#include "vcl/TComponent.h"
#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TPublished.h"
#include "vcl/TWinControl.h"

namespace vcl::description {

using json = nlohmann::json;

class DescriptionReader;

// The properties of class C by name, each setting itself from a description's value.
template <class C>
using Properties =
    std::map<std::string_view, void (*)(DescriptionReader&, C&, const json&), std::less<>>;

// A component class a description can name: how to make one, and its own properties beside
// those of its kind.
struct ComponentClass {
    TComponent* (*create)(TForm& owner);
    // Sets property `name` of `component` if the class has it; false otherwise.
    bool (*set)(DescriptionReader& loader, TComponent& component, std::string_view name,
                const json& value);
};

// A fault of the description itself, worded in full; anything else a component raises while
// a value is set is its refusal of that value.
class DescriptionError : public Exception {
public:
    using Exception::Exception;
};

// The reader of one description into one form: the JSON's checks, the errors it raises, the
// components by name and the references between them. The tables of the classes
// (describedClasses.cpp) set each property through it.
class DescriptionReader {
public:
    DescriptionReader(TForm& form, const TPublished& published, const AnsiString& where)
        : form(form), published(published), where(where.c_str()) {}

    void load(std::string_view description);

    // The values of the property being set, as the property takes them; each fails naming
    // that property.
    int integer(const json& value) const;

    AnsiString text(const json& value) const;

    template <class Enum>
    Enum choice(const json& value,
                std::initializer_list<std::pair<std::string_view, Enum>> names) const {
        if (value.is_string())
            for (const auto& [name, choice] : names)
                if (value.get_ref<const std::string&>() == name)
                    return choice;
        invalid();
    }

    TFontStyles fontStyles(const json& value) const;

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

    TNotifyEvent handler(const json& value) const;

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

    // Sets property `name` of `object` from `value` if `properties` has it; false otherwise.
    template <class C>
    bool setFrom(const Properties<C>& properties, C& object, std::string_view name,
                 const json& value) {
        const auto setter = properties.find(name);
        if (setter == properties.end())
            return false;
        setter->second(*this, object, value);
        return true;
    }

    void tabOrder(TWinControl& control, const json& value);

    [[noreturn]] void fail(const std::string& what) const;

    [[noreturn]] void invalid() const;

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
                       const char* kindName) const;

    void refuseUnknownKeys(const json& entry, std::initializer_list<std::string_view> known,
                           const std::string& in) const;

    std::string name(const json& entry) const;

    void createComponent(const json& entry);

    // Sets each of `values` on the object `described`, through `set`, which is false for a
    // property the object does not have, in the order of their names.
    template <class Set> void setEach(const std::string& described, const json& values, Set set) {
        context.object = described;
        for (const auto& [name, value] : values.items())
            setOne(described, name, value, set);
    }

    template <class Set>
    void setOne(const std::string& described, const std::string& name, const json& value,
                Set& set) {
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

    // A component takes the properties of its class and of its kind: a control its place,
    // size, tab order and accessible name, any other component its place in the designer.
    void setComponentProperties(const Created& created);

    void applyTabOrder();

    TForm& form;
    const TPublished& published;
    const std::string where;
    std::string formName;
    Context context;
    std::map<std::string, Created, std::less<>> components;
    std::vector<Created*> creationOrder;
    std::vector<std::pair<int, TWinControl*>> tabOrders;
};

// The properties of the form, of every control and of the components that are no control;
// and the component class a description names, by its class name (null for none).
extern const Properties<TForm> formProperties;
extern const Properties<TWinControl> controlProperties;
extern const Properties<TComponent> designerProperties;
const ComponentClass* componentClass(std::string_view className);

} // namespace vcl::description
