#pragma once

#include <string_view>

#include "vcl/AnsiString.h"

class TForm;
class TPublished;

// Builds `form`, of the class that `published` describes, from a description: a JSON object
// naming the form and its class, its properties, and its components in creation order, each
// with a name, a class and properties.
//
//   {"name": "FormMain", "class": "TFormMain", "properties": {"Caption": "FormMain"},
//    "components": [{"name": "BitBtnGo", "class": "TBitBtn",
//                    "properties": {"Left": 240, "OnClick": "BitBtnGoClick"}}]}
//
// The form's own properties are set first, then each component is created as the form's,
// named, and stored in the published field of its name, then the components' properties are
// set. A property is set by name; an object value sets the properties of the object that the
// property holds (the form's Font); a text value of a property that holds a component names
// that component; a text value of an event names a published handler of the form. Controls
// also take Left, Top, Width, Height, TabOrder and accessibleName; other components take
// Left and Top as their place in the designer only. Every published field must get its
// component.
//
// Raises Exception, naming what failed and `where`, for a damaged description, an unknown
// key, class, property or handler, a bad value, a value the component refuses, or a
// reference to a missing component.
void loadFormDescription(TForm& form, const TPublished& published, std::string_view description,
                         const AnsiString& where);
