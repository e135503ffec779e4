#include "vcl/qt/TWinControl.h"

#include "vcl/qt/qtString.h"

void TWinControl::SetLeft(int value) {
    widget.move(value, widget.y());
}

void TWinControl::SetTop(int value) {
    widget.move(widget.x(), value);
}

void TWinControl::SetWidth(int value) {
    widget.resize(value, widget.height());
}

void TWinControl::SetHeight(int value) {
    widget.resize(widget.width(), value);
}

void TWinControl::SetAccessibleName(const AnsiString& value) {
    widget.setAccessibleName(toQString(value));
}
