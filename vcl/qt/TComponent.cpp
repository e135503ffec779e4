/*
 * Keeps a component's name as its Qt object name, where Qt's own lookups by name find it.
 */
#include "vcl/qt/TComponent.h"

#include "vcl/qt/qtString.h"

void SetComponentName(TComponent& component, const AnsiString& name) {
    component.setObjectName(toQString(name));
}
