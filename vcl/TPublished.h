#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/TComponent.h"
#include "vcl/TNotifyEvent.h"

class TForm;

// What a form class publishes to its description, in plain C++: its class name, the fields
// its components are stored in by name, and its event handlers by name. Each form class
// keeps one, as a static member `published` beside the class, naming each field and handler
// once:
//
//   const TPublished TFormMain::published{"TFormMain",
//       {VCL_PUBLISHED_FIELD(TFormMain, TreeViewMain)},
//       {VCL_PUBLISHED_METHOD(TFormMain, BitBtnGoClick)}};
class TPublished {
public:
    struct Field {
        const char* name;
        // Stores `component` in the field of `form`; false when it is not of the field's type.
        bool (*store)(TForm& form, TComponent* component);
    };
    struct Method {
        const char* name;
        // The handler, bound to `form`.
        TNotifyEvent (*bind)(TForm& form);
    };

    const char* className;
    std::vector<Field> fields;
    std::vector<Method> methods;

    // The name the class's description is carried under: the class name in capitals,
    // "TFORMMAIN" for TFormMain.
    std::string DescriptionName() const {
        std::string name = className;
        for (char& c : name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }

    // The field or handler of that name; null when there is none.
    const Field* field(std::string_view name) const { return find(fields, name); }
    const Method* method(std::string_view name) const { return find(methods, name); }

private:
    template <class Entry>
    static const Entry* find(const std::vector<Entry>& entries, std::string_view name) {
        for (const Entry& entry : entries)
            if (name == entry.name)
                return &entry;
        return nullptr;
    }
};

namespace vcl {

// The class and the type of a member pointer.
template <class> struct Member;
template <class Class, class Type> struct Member<Type Class::*> {
    using Of = Class;
    using Is = Type;
};

template <auto field> bool storeField(TForm& form, TComponent* component) {
    using Form = typename Member<decltype(field)>::Of;
    using Pointer = typename Member<decltype(field)>::Is;
    auto* typed = dynamic_cast<Pointer>(component);
    if (!typed)
        return false;
    static_cast<Form&>(form).*field = typed;
    return true;
}

template <auto method> TNotifyEvent bindMethod(TForm& form) {
    using Form = typename Member<decltype(method)>::Of;
    auto& target = static_cast<Form&>(form);
    return [&target](TObject* Sender) { (target.*method)(Sender); };
}

} // namespace vcl

// A published field of `Form`: a pointer to a component, bound to the component so named.
#define VCL_PUBLISHED_FIELD(Form, name)                                                            \
    TPublished::Field {                                                                            \
#name, &vcl::storeField < &Form::name>                                                     \
    }
// A published handler of `Form`: a method taking the sender, named by an event.
#define VCL_PUBLISHED_METHOD(Form, name)                                                           \
    TPublished::Method {                                                                           \
#name, &vcl::bindMethod < &Form::name>                                                     \
    }
