/*
 * Finds a form's description among the program's resources, builds the form from it and scales it
 * to the screen's density, with window placing held until the final geometry is known.
 */
#include "vcl/TForm.h"

#include <string>
#include <string_view>

#include "vcl/Exception.h"
#include "vcl/formDescription.h"
#include "vcl/platform.h"
#include "vcl/scaled.h"

void TForm::Load(const TPublished& published) {
    const std::string name = published.DescriptionName();
    const std::string_view description = vcl::programResource(name);
    if (description.empty())
        throw Exception("Form description " + name + " not found");
    HoldPlacing();
    loadFormDescription(*this, published, description, name);
    const int screenDensity = vcl::screenPixelsPerInch();
    // A layout for 96 on a screen of 144 turns a width of 400 into 600; zero or less skips the
    // scaling, as D divides.
    if (PixelsPerInch > 0 && PixelsPerInch != screenDensity) {
        ScaleBy(screenDensity, PixelsPerInch);
        PixelsPerInch = screenDensity;
    }
    PlaceHeld();
}

void TForm::ScaleBy(int M, int D) {
    SetBounds(Left(), Top(), vcl::scaled(Width(), M, D), vcl::scaled(Height(), M, D));
    ScaleControls(M, D);
    // Height 0 stands for the platform's own size and is not scaled.
    if (formFont.Height) {
        formFont.Height = vcl::scaled(formFont.Height, M, D);
        applyFont();
    }
}
