#pragma once

#include <memory>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/TComponent.h"
#include "vcl/TFont.h"
#include "vcl/TPublished.h"
#include "vcl/TWinControl.h"

namespace vcl {
class FormPeer;
}

// A top-level window laid out by its description: a sizeable frame with the usual title
// bar buttons and no menu, components at absolute places, nothing anchored. Left, Top,
// Width and Height are its outer geometry, frame included: the window takes it once the
// frame is known, and from then on the window manager and the user place it.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);

    // Builds the form from the description that the program carries under its class's name,
    // as `published` names it: "TFORMMAIN" for TFormMain. A layout made for another screen
    // density than this one's is then scaled to this one's. Raises Exception when the
    // description is missing or cannot be applied.
    void Load(const TPublished& published);

    void SetCaption(const AnsiString& value);
    // The form's font; its controls take it whenever it changes.
    TFont* Font() { return &formFont; }
    // Makes `controls`, in this order, the order in which Tab moves through the form; the
    // form's other controls follow, in the order they were made.
    void SetTabOrder(const std::vector<TWinControl*>& controls);

    // Scales its size, its controls and its font by M / D; it stays where it is.
    void ScaleBy(int M, int D) override;

    // The screen density the layout was made for; once loaded, the screen's.
    int PixelsPerInch = 96;
    int TextHeight = 13;

    // The form's window, made now when it is not yet; only the layer, its backends and their
    // tests look in.
    vcl::FormPeer& peer();

protected:
    std::unique_ptr<vcl::ControlPeer> makeWindow(vcl::ControlPeer* parent) override;
    void showState() override;
    // Its controls in Tab order, then the others: each joins the Tab order as its window is made.
    std::vector<TWinControl*> windowOrder() override;

private:
    AnsiString caption;
    TFont formFont;
    // Whether the font was set whole, and is so the window's.
    bool fontGiven = false;
    std::vector<TWinControl*> tabOrder;
};
