// Forms on the Win32 backend: the frame, the icons, the pictures' mask, the font mapper's
// stand-in for a missing family, and a layout for another screen density.
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include "tests/formDriver.h"
#include "tests/probeForm.h"
#include "vcl/TApplication.h"
#include "vcl/win32/native.h"

// The probe, described for a denser screen than this one.
class TFormDense : public TFormProbe {
public:
    using TFormProbe::TFormProbe;
    static const TPublished published;
};

const TPublished TFormDense::published{
    "TFormDense",
    {VCL_PUBLISHED_FIELD(TFormDense, Button), VCL_PUBLISHED_FIELD(TFormDense, Tree)},
    {}};

// A window of its own: a frame that its edges resize, the title bar's usual buttons.
TEST_CASE("aFormHasASizeableFrame") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    const LONG style = GetWindowLongW(vcl::win32::handle(form), GWL_STYLE);
    REQUIRE_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
}

// The form and the taskbar entry, the application's window, show the program's icon, big
// and small: not the platform's generic one.
TEST_CASE("theFormAndTheTaskbarEntryShowTheProgramsIcon") {
    Application->Initialize();
    TFormProbe form(nullptr);
    for (HWND window : {vcl::win32::handle(form), Application->native().handle}) {
        REQUIRE(GetClassLongPtrW(window, GCLP_HICON) != 0);
        REQUIRE(GetClassLongPtrW(window, GCLP_HICONSM) != 0);
    }
}

// The pictures come with a mask, so that their magenta parts are drawn transparent.
TEST_CASE("thePicturesHaveAMask") {
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    IMAGEINFO picture{};
    REQUIRE(ImageList_GetImageInfo(form.Tree->Images->native().handle, 0, &picture));
    REQUIRE(picture.hbmMask != nullptr);
}

// Where the family is missing, the font mapper's sans-serif stand-in is drawn.
TEST_CASE("aMissingFamilyIsDrawnInASansSerifStandIn") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    REQUIRE_EQ(formDriver::font(*form.Button), "13 px No Such Family bold");
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HFONT>(SendMessageW(vcl::win32::handle(*form.Button), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    REQUIRE_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
}

// A layout made for 120 pixels per inch, shown on this screen of 96: sizes, places and the
// font scale by 96 / 120; the window stays where it was put.
TEST_CASE("aLayoutForAnotherDensityIsScaledToTheScreens") {
    TFormDense form(nullptr);
    form.Load(TFormDense::published);
    // Its controls' windows are there once it is loaded, though its description sets nothing
    // on them that needs one (as the drivers below do, by asking for them).
    int children = 0;
    for (HWND child = GetWindow(vcl::win32::handle(form), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    REQUIRE_EQ(children, 2);
    REQUIRE_EQ(form.PixelsPerInch, 96);
    REQUIRE_EQ(formDriver::outerPlace(form), "100,50 160x80");
    REQUIRE_EQ(formDriver::place(*form.Tree), "8,4 24x32");
    REQUIRE_EQ(formDriver::place(*form.Button), "40,4 60x20");
    REQUIRE_EQ(formDriver::font(*form.Button).substr(0, 5), "12 px");
}
