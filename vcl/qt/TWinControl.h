#pragma once

#include <QWidget>

#include "vcl/AnsiString.h"

// What every control of the layer has besides its own widget: a place and a size on its
// form, relative to the form's client area, and a name for assistive technology. Each
// control class derives from its Qt widget first and from this second.
class TWinControl {
public:
    explicit TWinControl(QWidget& widget) : widget(widget) {}
    virtual ~TWinControl() = default;
    TWinControl(const TWinControl&) = delete;
    TWinControl& operator=(const TWinControl&) = delete;

    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    // Told by screen readers; never drawn.
    void SetAccessibleName(const AnsiString& value);

    QWidget& widget;
};
