// Forms on the Win32 backend: a description bound to its controls and their windows, and a
// layout for another screen density.
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/probeForm.h"
#include "tests/windows/wideText.h"
#include "vcl/TApplication.h"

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

namespace {

RECT placeOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string describe(const RECT& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.right - place.left) + "x" +
           std::to_string(place.bottom - place.top);
}

std::string textOf(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return utf8(text);
}

} // namespace

TEST_CASE("bindsComponentsToTheirWindows") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    REQUIRE((form.Button && form.Tree));
    REQUIRE_EQ(textOf(form.Handle()), "Probe");
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    REQUIRE_EQ(outer.right - outer.left, 200);
    REQUIRE_EQ(outer.bottom - outer.top, 100);
    REQUIRE_EQ(describe(placeOf(form.Button->Handle())), "50,5 75x25");
    REQUIRE_EQ(describe(placeOf(form.Tree->Handle())), "1,2 30x40");
    REQUIRE_EQ(textOf(form.Button->Handle()), "Go");
    REQUIRE(SendMessageW(form.Button->Handle(), BM_GETIMAGE, IMAGE_ICON, 0));
    REQUIRE_EQ(SendMessageW(form.Tree->Handle(), TVM_GETINDENT, 0, 0), 19);
    REQUIRE_EQ(SendMessageW(form.Tree->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0),
               LRESULT(form.Tree->Images->Handle()));
    REQUIRE_EQ(form.Tree->Images->Count(), 2);
    // Tab goes from the button to the tree, as their tab orders say.
    REQUIRE_EQ(GetNextDlgTabItem(form.Handle(), form.Button->Handle(), FALSE), form.Tree->Handle());
    // The font: its height and style, the family's name as asked, the mapper's stand-in drawn.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button->Handle(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    REQUIRE_EQ(font.lfHeight, -13);
    REQUIRE_EQ(font.lfWeight, FW_BOLD);
    REQUIRE((!font.lfItalic && !font.lfUnderline && !font.lfStrikeOut));
    REQUIRE_EQ(utf8(font.lfFaceName), "No Such Family");
    REQUIRE_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
}

// A layout made for 120 pixels per inch, shown on this screen of 96: sizes, places and the
// font scale by 96 / 120; the window stays where it was put.
TEST_CASE("aLayoutForAnotherDensityIsScaledToTheScreens") {
    TFormDense form(nullptr);
    form.Load(TFormDense::published);
    REQUIRE_EQ(form.PixelsPerInch, 96);
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    REQUIRE_EQ(describe(outer), "100,50 160x80");
    REQUIRE_EQ(describe(placeOf(form.Tree->Handle())), "8,4 24x32");
    REQUIRE_EQ(describe(placeOf(form.Button->Handle())), "40,4 60x20");
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button->Handle(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    REQUIRE_EQ(font.lfHeight, -12);
}
