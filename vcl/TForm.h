#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "vcl/TComponent.h"
#include "vcl/TFont.h"

// A window laid out by its description: components at absolute places, no layouts, nothing
// anchored. Left, Top, Width and Height are the outer geometry, frame included.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(TFont* Font READ Font)
    // The screen the layout was made for; Qt scales the whole for other densities.
    Q_PROPERTY(int PixelsPerInch MEMBER pixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER textHeight)

public:
    // A form owned by a widget is destroyed with it; any other owner keeps the form itself.
    explicit TForm(TComponent* Owner);

    // Builds the form from the description named after its class, e.g. "TFORMMAIN" for
    // TFormMain; raises Exception when it is missing or cannot be applied.
    void Load();

    int Left() const { return place.x(); }
    void SetLeft(int value);
    int Top() const { return place.y(); }
    void SetTop(int value);
    int Width() const { return outerSize.width(); }
    void SetWidth(int value);
    int Height() const { return outerSize.height(); }
    void SetHeight(int value);
    TFont* Font() { return &formFont; }

protected:
    bool event(QEvent* event) override;

private:
    // Places the window and sizes its client area so that client and frame together take
    // the outer geometry, once: when the window manager first reports a frame around the
    // window in its normal state (it may have moved the window meanwhile). From then on
    // the window manager and the user place it; maximizing, full screen and minimizing are
    // theirs, and restoring gives back this normal geometry.
    void fitFrame();

    QPoint place;
    QSize outerSize;
    QSize frame{0, 0};
    bool framed = false;
    TFont formFont{*this};
    int pixelsPerInch = 96;
    int textHeight = 13;
};
