#pragma once

#include <QObject>

// Every object of the layer is a QObject: the owner is its parent, which destroys what it
// owns, and the name is its object name.
using TObject = QObject;
using TComponent = QObject;
