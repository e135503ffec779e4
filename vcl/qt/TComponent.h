#pragma once

#include <QObject>

#include "vcl/AnsiString.h"

// Every object of the layer is a QObject: the owner is its parent, which destroys what it
// owns, and the name is its object name.
using TObject = QObject;
using TComponent = QObject;

// Names `component`, as its form's description does.
void SetComponentName(TComponent& component, const AnsiString& name);
