#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/TFont.h"
#include "vcl/TPublished.h"
#include "vcl/qt/TComponent.h"

class TWinControl;

// A window laid out by its description: components at absolute places, no layouts, nothing
// anchored. Left, Top, Width and Height are the outer geometry, frame included.
class TForm : public QWidget {
    Q_OBJECT

public:
    // A form owned by a widget is destroyed with it; any other owner keeps the form itself.
    explicit TForm(TComponent* Owner);

    // Builds the form from the description named after its class, as `published` names it:
    // "TFORMMAIN" for TFormMain. Raises Exception when it is missing or cannot be applied.
    void Load(const TPublished& published);

    int Left() const { return place.x(); }
    void SetLeft(int value);
    int Top() const { return place.y(); }
    void SetTop(int value);
    int Width() const { return outerSize.width(); }
    void SetWidth(int value);
    int Height() const { return outerSize.height(); }
    void SetHeight(int value);
    void SetCaption(const AnsiString& value);
    // The form's font; its controls take it whenever it changes.
    TFont* Font() { return &formFont; }
    // Makes `controls`, in this order, the order in which Tab moves through the form.
    void SetTabOrder(const std::vector<TWinControl*>& controls);

    // The screen the layout was made for; Qt scales the whole for other densities.
    int PixelsPerInch = 96;
    int TextHeight = 13;

protected:
    bool event(QEvent* event) override;

private:
    // Places the window and sizes its client area so that client and frame together take
    // the outer geometry, once: when the window manager first reports a frame around the
    // window in its normal state (it may have moved the window meanwhile). From then on
    // the window manager and the user place it; maximizing, full screen and minimizing are
    // theirs, and restoring gives back this normal geometry.
    void fitFrame();
    // Gives the window, and so its controls, the font as `formFont` describes it.
    void applyFont();

    QPoint place;
    QSize outerSize;
    QSize frame{0, 0};
    bool framed = false;
    TFont formFont;
};
