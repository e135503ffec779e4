#pragma once

#include <windows.h>

#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/TFont.h"
#include "vcl/TPublished.h"
#include "vcl/win32/TComponent.h"
#include "vcl/win32/TWinControl.h"

// A top-level window laid out by its description: a sizeable frame with the usual title
// bar buttons and no menu, components at absolute places, nothing anchored. Left, Top,
// Width and Height are the outer geometry, frame included, as the platform has them.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    // Builds the form from the description named after its class, as `published` names it:
    // the raw-data resource "TFORMMAIN" for TFormMain. Raises Exception when it is missing
    // or cannot be applied.
    void Load(const TPublished& published);

    void SetCaption(const AnsiString& value);
    // The form's font; its controls take it whenever it changes.
    TFont* Font() { return &formFont; }
    HFONT FontHandle() const { return fontHandle; }
    // Makes `controls`, in this order, the order in which Tab moves through the form.
    void SetTabOrder(const std::vector<TWinControl*>& controls);

    // Scales its size, its controls and its font by M / D; it stays where it is.
    void ScaleBy(int M, int D) override;

    // The screen density the layout was made for; once it is loaded, a layout made for
    // another than the screen's is scaled to the screen's, as its font is.
    int PixelsPerInch = 96;
    int TextHeight = 13;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    // Gives the window's controls the font as `formFont` describes it.
    void applyFont();

    TFont formFont;
    HFONT fontHandle = nullptr;
    // The control that had the focus when the window was last left; null before.
    HWND focused = nullptr;
};
