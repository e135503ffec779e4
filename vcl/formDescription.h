#pragma once

#include <QByteArray>
#include <QString>

class TForm;

// Builds `form` from a description: a JSON object naming the form and its class, its
// properties, and its components in creation order, each with a name, a class and properties.
//
//   {"name": "FormMain", "class": "TFormMain", "properties": {"Caption": "FormMain"},
//    "components": [{"name": "BitBtnGo", "class": "TBitBtn",
//                    "properties": {"Left": 240, "OnClick": "BitBtnGoClick"}}]}
//
// Each component becomes a child of the form named after it and is stored in the form's
// property of the same name, if it has one. A property is set by name; an object value sets
// the properties of the object the property holds, then calls its Loaded() if it has one;
// a text value of a property that holds a
// component names that component; a text value of an event names a method of the form
// taking the sender. Controls also take Left, Top, Width, Height and TabOrder; other
// components take Left and Top as their place in the designer only.
//
// Raises Exception, naming what failed and `where`, for a damaged description, an unknown
// class, property or method, a bad value, or a reference to a missing component.
void loadFormDescription(TForm& form, const QByteArray& description, const QString& where);
