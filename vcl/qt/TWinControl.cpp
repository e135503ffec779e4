/*
 * Ties each control to the Qt widget made for it, with a pointer back, so that either can be found
 * from the other.
 */
#include "vcl/TWinControl.h"

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"

TWinControl::TWinControl(TComponent* Owner, std::unique_ptr<Native> made)
    : TComponent(Owner), window(std::move(made)) {
    window->control = this;
    const QRect geometry = window->widget().geometry();
    place = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

// The widgets of its controls go first: Qt would destroy them with this one's otherwise.
TWinControl::~TWinControl() {
    DestroyComponents();
}

void TWinControl::placeWindow() {
    window->place(place.left, place.top, place.width, place.height);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    window->widget().setAccessibleName(toQString(value));
}

QWidget* vcl::qt::parentFor(const TComponent* owner) {
    auto* control = dynamic_cast<const TWinControl*>(owner);
    return control ? &widget(*control) : nullptr;
}

TWinControl* vcl::qt::controlOf(QWidget* widget) {
    // A cross-cast: QWidget and Native are unrelated bases that meet in classes such as
    // TreeWidget, so a plain Qt widget, or null, gives null.
    auto* native = dynamic_cast<TWinControl::Native*>(widget);
    return native ? native->control : nullptr;
}
